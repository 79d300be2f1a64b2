// One row of the competition ranking: the medal of the first places, the
// place, the score and the name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Text;
class UiImage;

/// One ranked player.
struct TrelmoUserInfo {
    bool mySelf = false;  ///< the player's own entry
    std::string nickName = "--";
    int rank = 0;  ///< 1 is first
    std::string score = "0";
    std::string userId;
    void LogShow() const {}
};

class UIRankItem : public Component {
public:
    static void describe(Type<UIRankItem>& type);
    Ref<UiImage> m_imageRankIcon;
    std::vector<std::string> m_listSprite;  ///< medal pictures for places 1, 2, …
    Ref<Text> m_textID, m_textSore, m_textName;
    std::shared_ptr<TrelmoUserInfo> m_info;

    void init(std::shared_ptr<TrelmoUserInfo> info);
    void Refresh() { RefreshIconID(); }
    void RefreshIconID();
};
