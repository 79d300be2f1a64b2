// Developer tools around the map sequence and the laid road: one merges
// several map sequences into the sequence on its own object; two draw
// overlays of which pieces are laid and with which content. None is part of a
// run's logic; they are placed by hand for scene preparation and testing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/track/sequence/map_random.h"

class GroundManager;
template <class T>
class Type;

class CombineMapRandom : public Component {
public:
    static void describe(Type<CombineMapRandom>& type);
    std::vector<Ref<MapRandom>> mapRandoms;
    int mapContentArrOffset = 0, randomOffset = 0, packageOffset = 0;

    /// Merges the sequences, in order, into the `MapRandom` of this object.
    void Combine();
    void ConcatMapContentArr(const std::vector<MapContentArr>& source, std::vector<MapContentArr>& des);
    void ConcatMapLibs(const std::vector<MapLib>& source, std::vector<MapLib>& des, int offset);
    void CopyMapContents(const std::vector<MapContent>& source, std::vector<MapContent>& des);
};

/// The laid pieces (type 0) or the run distance (type 1) in a box at the top left.
class DebugMapInfo : public Component {
public:
    static void describe(Type<DebugMapInfo>& type);
    int type = 0;
    /// The box's text; empty when there is nothing to show.
    std::string Text() const;
    /// Pushes the box to the developer text layer.
    void InterfaceStep();

protected:
    void onLateUpdate() override;
};

/// The current piece's obstacle scheme name and speed, as a large label.
class DebugLog : public Component {
public:
    static void describe(Type<DebugLog>& type);
    static constexpr int kFontSize = 35;
    Ref<GroundManager> groundManager;
    std::string Text();
    /// Pushes the label to the developer text layer, from the second frame on.
    void InterfaceStep();

protected:
    void onLateUpdate() override;

private:
    bool firstFrame_ = true;
};
