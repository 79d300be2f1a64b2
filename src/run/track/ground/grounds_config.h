// A fixed table of road pieces, walked entry by entry: each entry is
// "scene_ground_obstacles" (three integers joined by "_"), and an entry whose
// second part is "Boss" marks the start of a boss section, which switches the
// ground manager to boss laying. The run lays its road from the map sequence;
// this table serves scene set-up and tests.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;

class GroundsConfig : public Component {
public:
    static void describe(Type<GroundsConfig>& type);

    int SceneID = 1;      ///< of the entry read last
    int GroundID = 0;     ///< of the entry read last
    int ObstaclesID = 0;  ///< of the entry read last
    int ID = 0;           ///< cursor: the entry read next
    bool isLoop = false;  ///< keep the cursor on one entry
    std::vector<std::string> Config = builtInTable();
    std::vector<std::string> strs;  ///< parts of the entry split last

    /// The 32 entries every config starts with.
    static std::vector<std::string> builtInTable();

    /// Reads the entry at the cursor and steps the cursor, over a boss marker.
    void StringToID();
    /// The first part of entry `id`; 0 when it is no number or `id` is out of the table.
    int GetSceneId(int id);
    /// Replaces the table with every ground of scenes 1 to 3 (132 entries).
    void CreateConfig();

private:
    void split(int index);
};
