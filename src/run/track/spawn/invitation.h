// Paces a special pickup: after a random number of eligible pickup
// placements, one pickup group of the next obstacle group is marked as an
// invitation, up to a most per run, by the settings of the player's country.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;

/// One country's pacing.
struct InvitationInfo {
    static void describe(Type<InvitationInfo>& type);

    int id = 0;        ///< country id
    int minRange = 0;  ///< fewest placements skipped before an invitation
    int maxRange = 0;  ///< most placements skipped, inclusive
    int maxCount = 0;  ///< invitations a run at most
};

class Invitation : public Component {
public:
    static void describe(Type<Invitation>& type);

    std::vector<InvitationInfo> config;
    int countryId = 0;
    std::optional<InvitationInfo> curConfig;  ///< none before `Init` or for an unknown country
    int curRange = 0;                         ///< placements skipped since the last invitation
    int targetRange = 0;                      ///< placements to skip before the next
    int curCount = 0;                         ///< invitations made in this run

    void Init(int countryId);
    std::optional<InvitationInfo> GetCurrentInfo(int id) const;
    /// Starts a new count: `targetRange` drawn from `minRange` to `maxRange`, both included.
    void Reset();
    /// Whether this placement gets the invitation: the (`targetRange` + 1)-th question does.
    bool CheckInvitationCreated();
    /// A collected invitation counts as a red packet.
    void AddInvitation();
};
