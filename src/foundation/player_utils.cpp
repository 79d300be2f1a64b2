/*
 * Stores every value as encoded text under a key derived from the caller's key and the device id.
 * Numbers pass through textOf and the string versions of Save and GetString, so all types share
 * one format.
 */
#include "foundation/player_utils.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/storage/save_store.h"
#include "foundation/md5_code.h"

const std::string& PlayerUtils::imei() { return SaveStore::current().deviceId(); }

// The device id is part of the key, so entries saved under another id are not found.
std::string PlayerUtils::storedKey(std::string_view key) {
    std::string joined(key);
    joined += imei();
    return MD5Code::Encode(joined);
}

std::string PlayerUtils::textOf(int value) { return std::to_string(value); }

std::string PlayerUtils::textOf(float value) { return fmt::format("{:.7g}", value); }

void PlayerUtils::Save(std::string_view key, std::string_view value) {
    SaveStore& store = SaveStore::current();
    // The value is set and the store saved in the same call, so each Save is a full store save.
    store.setString(storedKey(key), MD5Code::Encode(value));
    store.save();
}

void PlayerUtils::Save(std::string_view key, int value) { Save(key, textOf(value)); }

void PlayerUtils::Save(std::string_view key, float value) { Save(key, textOf(value)); }

std::string PlayerUtils::GetString(std::string_view key, std::string_view defaultValue) {
    // The default is encoded first because Decode runs on whatever getString returns, stored or
    // default.
    return MD5Code::Decode(SaveStore::current().getString(storedKey(key), MD5Code::Encode(defaultValue)));
}

int PlayerUtils::GetInt(std::string_view key, int defaultValue) {
    // The default covers a missing key only; stored text that is no number gives 0.
    return text::parseInt(GetString(key, textOf(defaultValue))).value_or(0);
}

float PlayerUtils::GetFloat(std::string_view key, float defaultValue) {
    return text::parseFloat(GetString(key, textOf(defaultValue))).value_or(0.0f);
}

bool PlayerUtils::HasKey(std::string_view key) { return SaveStore::current().hasKey(storedKey(key)); }
