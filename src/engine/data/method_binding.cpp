/*
 * Looks a method up by name in one place, retarget(), and keeps the type and method it finds so
 * that invoke() needs no lookup. The constructors and the codec's setRef go through it, so a new
 * target is checked against the name at once. When target() answers null, invoke() does nothing.
 */
#include "engine/data/method_binding.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/data/nearest_name.h"
#include "engine/data/type.h"
#include "engine/scene/component.h"

MethodBinding::MethodBinding(Component& target, std::string_view method) : method_(method) {
    retarget(&target);
}

MethodBinding::MethodBinding(Component& target, std::string_view method, std::string argument)
    : method_(method), argument_(std::move(argument)), hasArgument_(true) {
    retarget(&target);
}

void MethodBinding::retarget(Component* target) {
    target_ = target;
    info_ = nullptr;
    type_ = nullptr;
    // A null target unbinds but keeps method_ and argument_, so a later retarget() can bind the
    // same name again.
    if (!target) return;
    type_ = TypeRegistry::find(typeid(*target));
    info_ = type_ ? type_->findMethod(method_) : nullptr;
    if (!info_) {
        std::string name = type_ ? type_->name : shortTypeName(typeid(*target));
        std::string hint = type_ ? didYouMean(method_, type_->methodNames()) : std::string();
        // Unbound before the throw, so a caller that catches it holds a binding that does nothing.
        target_.reset();
        throw std::invalid_argument(fmt::format("no method {} on {}{}", method_, name, hint));
    }
}

MethodBinding::operator bool() const { return info_ && target_; }

Component* MethodBinding::target() const { return info_ ? target_.get() : nullptr; }

void MethodBinding::invoke(const MethodArg& arg) const {
    Component* target = this->target();
    if (!target) return;
    if (hasArgument_) {
        type_->invoke(*info_, *target, MethodArg::text(argument_));
    } else {
        type_->invoke(*info_, *target, arg);
    }
}

void MethodBinding::invoke() const { invoke(MethodArg()); }

bool MethodBinding::operator==(const MethodBinding& other) const {
    // Targets are compared as they are now, so two bindings whose targets are gone are equal when
    // name and argument match.
    return target() == other.target() && method_ == other.method_ && argument_ == other.argument_ &&
           hasArgument_ == other.hasArgument_;
}

const ValueType& ValueCodec<MethodBinding>::type() {
    static const ValueType type = [] {
        ValueType t;
        reflect::fillCommon<MethodBinding>(t);
        t.kind = ValueKind::Binding;
        t.name = "method";
        t.word = true;
        t.getRef = [](const void* value, SceneObject*& object, Component*& component) {
            object = nullptr;
            component = static_cast<const MethodBinding*>(value)->target();
        };
        t.setRef = [](void* value, SceneObject*, Component* component) {
            static_cast<MethodBinding*>(value)->retarget(component);
        };
        return t;
    }();
    return type;
}
