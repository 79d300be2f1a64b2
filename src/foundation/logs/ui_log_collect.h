// Copies the error output into a log file for testers to hand in: every
// error, and any line whose stack trace tells of a null, a missing thing or an
// exception, is appended to "<folder>/log.txt" with the local time. The first
// write of an installation moves an older log aside to the first free
// "log_back_N.txt". Listens only in a developer build (--developer, whose
// folder is the data folder's "/IMG/" + the app id) or on the test channel
// "9999999" (the working folder + the app id). It never logs its own failures:
// a line about them would come straight back to it.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

template <class T>
class Type;
struct LogMessage;

class UILogCollect : public Component {
public:
    static void describe(Type<UILogCollect>& type);

    static constexpr std::string_view kTestChannel = "9999999";
    static constexpr std::string_view kVersionKey = "log_version_iiiii";
    /// Set by a developer build.
    static inline bool developerBuild = false;

    /// Appends one record; an empty message writes nothing.
    static void WriteToFile(std::string_view message);
    /// The folder the log goes to, ending in "/".
    static std::string folder();
    /// Whether a line goes to the file.
    static bool collects(const LogMessage& message);

protected:
    void onStart() override;
    void onDestroyed() override;

private:
    int listener_ = 0;
};
