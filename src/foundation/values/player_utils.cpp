/*
 * Stores settings as scrambled text and reads them back typed. A write turns a number into text,
 * encodes it, puts it under the encoded key and saves the store before returning. A read builds
 * the same key, decodes the text and parses it; a value that cannot be read is reported to the
 * save, and the caller's default comes back.
 */
#include "foundation/values/player_utils.h"

#include <fmt/core.h>

#include <optional>

#include "engine/core/text.h"
#include "engine/storage/save_store.h"
#include "foundation/tables/md5_code.h"

const std::string& PlayerUtils::imei() { return SaveStore::current().deviceId(); }

std::string PlayerUtils::storedKey(std::string_view key) {
    std::string joined(key);
    joined += imei();
    return MD5Code::Encode(joined);
}

std::string PlayerUtils::textOf(int value) { return std::to_string(value); }

// The general format switches to an exponent for large values: 12345678 becomes "1.234568e+07", so
// the parser on the read side has to accept that form.
std::string PlayerUtils::textOf(float value) { return fmt::format("{:.7g}", value); }

void PlayerUtils::Save(std::string_view key, std::string_view value) {
    SaveStore& store = SaveStore::current();
    store.setString(storedKey(key), MD5Code::Encode(value));
    store.save();
}

void PlayerUtils::Save(std::string_view key, int value) { Save(key, textOf(value)); }

void PlayerUtils::Save(std::string_view key, float value) { Save(key, textOf(value)); }

namespace {

// The decoded text under `key`; nothing when absent, or when another type
// stands there, which the save hears of as damage.
std::optional<std::string> storedText(std::string_view key) {
    SaveStore& store = SaveStore::current();
    std::string stored = PlayerUtils::storedKey(key);
    std::optional<std::string> text = store.text(stored);
    if (!text) {
        // Absence is the normal case on a first read; only a key that exists without giving a text
        // is reported.
        if (store.hasKey(stored)) store.reportDamage(key);
        return std::nullopt;
    }
    return MD5Code::Decode(*text);
}

template <class T, class Parse>
T parsedOr(std::string_view key, T defaultValue, Parse parse) {
    std::optional<std::string> text = storedText(key);
    if (!text) return defaultValue;
    // Tested before the parse, so an empty text gives zero without a damage report.
    if (text->empty()) return T{};
    auto value = parse(*text);
    if (!value) {
        SaveStore::current().reportDamage(key);
        return defaultValue;
    }
    return *value;
}

}  // namespace

std::string PlayerUtils::GetString(std::string_view key, std::string_view defaultValue) {
    // An empty stored text comes back empty: the default stands in only when there is no text at
    // all.
    return storedText(key).value_or(std::string(defaultValue));
}

int PlayerUtils::GetInt(std::string_view key, int defaultValue) {
    return parsedOr(key, defaultValue, [](const std::string& text) { return text::parseInt(text); });
}

float PlayerUtils::GetFloat(std::string_view key, float defaultValue) {
    return parsedOr(key, defaultValue, [](const std::string& text) { return text::parseFloat(text); });
}

bool PlayerUtils::HasKey(std::string_view key) { return SaveStore::current().hasKey(storedKey(key)); }
