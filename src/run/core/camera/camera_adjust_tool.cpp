/*
 * Describes the authoring marker's single field, its camera id.
 */
#include "run/core/camera/camera_adjust_tool.h"

#include "engine/data/type.h"

void CameraAdjustTool::describe(Type<CameraAdjustTool>& type) { type.field("id", &CameraAdjustTool::id); }
RIPPLE_TYPE(CameraAdjustTool);
