// Sets the sorting order of the canvases on its object, once, before the
// first frame, then switches itself off. Meshes have no sorting order of
// their own (their material's queue orders them), so the canvases are the
// renderers this reaches; a nested canvas draws at its order only with
// `overrideSorting` set.
#pragma once

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class SorvikSortingOrder : public Component {
public:
    static void describe(Type<SorvikSortingOrder>& type);

    /// Logs each canvas's sorting order.
    void GetOrder() const;
    /// Sets each canvas's sorting order to `sortingOrder`.
    void SetOrder();
    /// `SetOrder`, then switches the component off.
    void SetSortingOrder();

    bool autoPlay = true;    ///< apply before the first frame
    int sortingOrder = 200;  ///< higher draws later

private:
    void onStart() override;
};
