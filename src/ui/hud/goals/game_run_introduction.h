// Introduction popups of the endless run and of the shooting mode: the player
// closes them, which runs the callback they were opened with.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;

/// What both popups share; each names its own panel.
class RunIntroduction : public Component {
public:
    static void describe(Type<RunIntroduction>& type);
    CallBack_Void m_callback;  ///< May be empty.

    void init(CallBack_Void callback) { m_callback = std::move(callback); }
    /// The close button: hides the panel, then runs the callback.
    void OnClose();

    explicit RunIntroduction(const char* panel = "") : panel_(panel) {}

private:
    const char* panel_;
};

class GameRunEndlessIntrodution : public RunIntroduction {
public:
    static void describe(Type<GameRunEndlessIntrodution>& type);
    static constexpr const char* c_name = "GameRunEndlessIntrodution";
    static inline Ref<GameRunEndlessIntrodution> instance;
    static void Show(CallBack_Void callback);

    GameRunEndlessIntrodution() : RunIntroduction(c_name) {}

private:
    void onCreated() override { instance = this; }
};

class GameRunShootIntrodution : public RunIntroduction {
public:
    static void describe(Type<GameRunShootIntrodution>& type);
    static constexpr const char* c_name = "GameRunShootIntrodution";
    static inline Ref<GameRunShootIntrodution> instance;
    static void Show(CallBack_Void callback);

    GameRunShootIntrodution() : RunIntroduction(c_name) {}

private:
    void onCreated() override { instance = this; }
};
