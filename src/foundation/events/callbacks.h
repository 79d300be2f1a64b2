// Callback types shared by the managers.
#pragma once

#include <functional>
#include <string>

using CallBack_Void = std::function<void()>;
using CallBack_Void_B = std::function<void(bool)>;
using CallBack_Void_BII = std::function<void(bool, int, int)>;
/// Takes a table name (configuration-update notices).
using CallBack_Void_S = std::function<void(const std::string&)>;
using CallBack_Bool_V = std::function<bool()>;
using CallBack_Void_I = std::function<void(int)>;
