/*
 * Registers the fields of the two data types by name and adds no behaviour; the first type is the
 * element of the second one's `voList`.
 */
#include "foundation/sorvik/sorvik_model_select.h"

#include "engine/data/type.h"

void SorvikModelSelectVO::describe(Type<SorvikModelSelectVO>& type) {
    type.field("path", &SorvikModelSelectVO::path);
    type.field("select", &SorvikModelSelectVO::select);
}
RIPPLE_TYPE(SorvikModelSelectVO);

void SorvikModelSelect::describe(Type<SorvikModelSelect>& type) {
    type.field("modelNames", &SorvikModelSelect::modelNames);
    type.field("voList", &SorvikModelSelect::voList);
}
RIPPLE_TYPE(SorvikModelSelect);
