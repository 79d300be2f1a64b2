// The role voices of the role screen and the menu: one list of clips per
// role, in role order, played on one source. The music switch silences them.
#pragma once

#include <vector>

#include "engine/data/templates.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class AudioSource;

/// The voices of one role.
struct RoleSelectAudio {
    static void describe(Type<RoleSelectAudio>& type);
    std::vector<AssetPath> selectAudios;
};

class RoleAudioManager : public Component {
public:
    static void describe(Type<RoleAudioManager>& type);
    static inline Ref<RoleAudioManager> Instance;

    Ref<AudioSource> _audioSource;
    std::vector<RoleSelectAudio> _roleSelectAudios;  ///< Entry k for role 100 + k; may be short.

    /// One of the role's voices at random; nothing with the music off or no voice.
    void PlayRoleSelectAudio(int roleId);
    void Pause();
    void Resume();
    void SetStop();
    void SetPlay();
    /// The list entry for `roleId`: ids from 100 count from 100, smaller ones are indices.
    int entryOf(int roleId) const;

private:
    void onCreated() override;
    void onDestroyed() override;
};
