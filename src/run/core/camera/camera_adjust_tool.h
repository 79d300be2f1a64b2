// Marks a run camera being framed for a level while authoring: the framing is
// captured under `id` into the camera records. Nothing in the run reads it.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class CameraAdjustTool : public Component {
public:
    static void describe(Type<CameraAdjustTool>& type);
    int id = 0;  ///< the camera id the framing is captured under
};
