/*
 * Gives the probe components the names by which templates, messages and bindings reach their
 * fields and methods. Each describe fills in a type description, and the RIPPLE_TYPE line after it
 * registers that type.
 */
#include "probe_components.h"

#include <cstdlib>

#include "engine/data/type.h"

void ProbeLabel::describe(Type<ProbeLabel>& type) {
    type.field("text", &ProbeLabel::text);
    // Content may write either spelling; both set the same member.
    type.field("colour", &ProbeLabel::colour).alias("color");
    type.field("size", &ProbeLabel::size);
    type.field("font", &ProbeLabel::font);
    type.method("SetText", &ProbeLabel::setText);
    type.method("Blink", &ProbeLabel::blink);
}

// The first assignment runs before the coroutine suspends, so "on" shows at once and "off" follows
// after the next frame.
Routine ProbeLabel::blink() {
    text = "on";
    co_await nextFrame();
    text = "off";
}
RIPPLE_TYPE(ProbeLabel);

void ProbeFancyLabel::describe(Type<ProbeFancyLabel>& type) {
    // Brings in text, colour, size, font and both methods, leaving just glow to list here.
    type.base<ProbeLabel>();
    type.field("glow", &ProbeFancyLabel::glow);
}
RIPPLE_TYPE(ProbeFancyLabel);

void ProbeButton::describe(Type<ProbeButton>& type) {
    type.field("click", &ProbeButton::click);
    type.field("extra", &ProbeButton::extra);
}
RIPPLE_TYPE(ProbeButton);

void ProbePausePanel::describe(Type<ProbePausePanel>& type) {
    // A template that leaves scoreText out fails to load.
    type.field("scoreText", &ProbePausePanel::scoreText).required();
    type.field("outside", &ProbePausePanel::outside);
    type.field("marks", &ProbePausePanel::marks);
    type.field("spawn", &ProbePausePanel::spawn);
    type.field("count", &ProbePausePanel::count);
    type.method("OnClickResume", &ProbePausePanel::onClickResume);
    type.method("Add", &ProbePausePanel::add);
    type.order(-10);
}
RIPPLE_TYPE(ProbePausePanel);

void ProbeReward::describe(Type<ProbeReward>& type) {
    type.field("id", &ProbeReward::id);
    type.field("count", &ProbeReward::count);
}
RIPPLE_TYPE(ProbeReward);

std::string fixtureFolder() {
    // getenv gives null when the variable is unset; the path then starts at the working directory.
    const char* source = std::getenv("RIPPLE_SOURCE");
    return std::string(source ? source : ".") + "/tests/engine/data/fixtures";
}
