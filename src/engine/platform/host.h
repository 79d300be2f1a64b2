// The application that hosts the game on a phone: adverts, leaving the game,
// remote switches. The game calls the host by method name with text
// arguments; the host answers later with messages addressed to scene objects
// by name, which the engine delivers as calls by method name on that object.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// One message from the host: call `method` on the scene object named
/// `object`, with `argument` (empty when the method takes none).
struct HostMessage {
    std::string object;
    std::string method;
    std::string argument;

    bool operator==(const HostMessage&) const = default;
};

class Host {
public:
    /// Hands a message to its object; false when no such object is there yet.
    using Receiver = std::function<bool(const HostMessage&)>;

    virtual ~Host() = default;

    /// A request to the host, such as call("ShowVideo", {"205"}). Never
    /// answers inside the call.
    virtual void call(std::string_view method, const std::vector<std::string>& arguments) = 0;
    void call(std::string_view method, std::initializer_list<std::string> arguments = {}) {
        call(method, std::vector<std::string>(arguments));
    }

    /// Called once a step, in the step's input phase: hands what the host
    /// has to say to the receiver.
    virtual void poll() = 0;

    /// The window gained or lost the focus.
    virtual void onFocusChanged(bool focused) = 0;

    /// True while the host covers the game (an advert is showing): input
    /// must not reach the game then.
    virtual bool blocksInput() const { return false; }

    /// True once the game has asked the host to close it.
    virtual bool exitRequested() const { return false; }

    /// Where messages go; set by the engine before the first poll.
    void setReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

protected:
    /// False when there is no receiver or its object is missing.
    bool deliver(const HostMessage& message) const { return receiver_ && receiver_(message); }

private:
    Receiver receiver_;
};
