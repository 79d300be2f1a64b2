// The panel of a native advert the host sends: title, text, target title and
// a picture fetched from the advert's address. Its buttons only close it.
// Template "ADMyGame"; the panel sets `Instance` when it is made.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Text;
class UiImage;

/// A native advert's content, as the host sends it.
struct NativeData {
    std::string title;
    std::string desc;
    std::string url;  ///< the picture's address
    std::string targetTitle;
};

class ADMyGamePanel : public Component {
public:
    static void describe(Type<ADMyGamePanel>& type);

    static constexpr std::string_view PanelName = "ADMyGame";
    static constexpr int kDepth = 800;
    static inline Ref<ADMyGamePanel> Instance;

    Ref<Text> m_title;
    Ref<Text> m_content;
    Ref<Text> m_targetTitle;
    Ref<UiImage> m_image;  ///< hidden until the picture arrives

    static void Show(const NativeData& nativeData, const std::string& advId);
    void OnClickAD();
    void OnClickCancel();

    const std::string& advId() const { return _advID; }

private:
    /// Shows the advert's picture once it has downloaded; a failed download leaves it hidden.
    Routine showPicture(std::string url);
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    void hide();

    std::string _advID;
};
