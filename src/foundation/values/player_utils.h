// The scrambled side of the settings store. The key stored is the scrambled
// text of the key joined with the device id, the value the scrambled text of
// the value, so a store carried to another device yields nothing. Every write
// is saved at once.
//
// Works on `SaveStore::current()`, which must be open.
#pragma once

#include <string>
#include <string_view>

class PlayerUtils {
public:
    static void Save(std::string_view key, std::string_view value);
    static void Save(std::string_view key, const char* value) { Save(key, std::string_view(value)); }
    static void Save(std::string_view key, int value);
    static void Save(std::string_view key, float value);

    /// The stored text, or `defaultValue` when the key is absent. A value of
    /// another type under the key is damage: reported to the save, and read
    /// as absent.
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    /// The stored text parsed; `defaultValue` when absent, 0 when empty. A
    /// text that does not parse (or is out of range) is damage: reported to
    /// the save, and read as `defaultValue`.
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static bool HasKey(std::string_view key);

    /// The device's unique id, as the save holds it.
    static const std::string& imei();
    /// The key as it is stored.
    static std::string storedKey(std::string_view key);
    /// "12", "-3"; a float in at most seven significant digits ("120.5").
    static std::string textOf(int value);
    static std::string textOf(float value);
};
