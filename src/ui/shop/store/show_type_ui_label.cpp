/*
 * Shows or hides the objects listed by each tab entry, in one pass over all entries for every
 * change of tab. No current type is stored here, so the caller passes it each time.
 */
#include "ui/shop/store/show_type_ui_label.h"

#include "engine/data/type.h"

void ShowTypeUI::describe(Type<ShowTypeUI>& type) {
    type.field("type", &ShowTypeUI::type);
    type.field("selectList", &ShowTypeUI::selectList);
    type.field("noSelectList", &ShowTypeUI::noSelectList);
}
RIPPLE_TYPE(ShowTypeUI);

void ShowTypeUILabel::describe(Type<ShowTypeUILabel>& type) {
    type.field("showTypeList", &ShowTypeUILabel::showTypeList);
    type.method("Refresh", &ShowTypeUILabel::Refresh);
}
RIPPLE_TYPE(ShowTypeUILabel);

void ShowTypeUILabel::Refresh(int type) {
    // With a type that no entry has, every entry counts as not chosen.
    for (const ShowTypeUI& entry : showTypeList) {
        for (const Ref<SceneObject>& o : entry.selectList)
            if (SceneObject* s = o.get()) s->setActive(entry.type == type);
        for (const Ref<SceneObject>& o : entry.noSelectList)
            if (SceneObject* s = o.get()) s->setActive(entry.type != type);
    }
}
