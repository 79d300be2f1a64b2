/*
 * Turns a text list of bones into an indexed Rig and finds bones by name. loadRig resolves parent
 * names through find while the list grows, so a parent's index is lower than its child's and one
 * forward pass meets parents first. A fault raises SourceError, so no partial rig is returned.
 */
#include "rig.h"

#include <fstream>
#include <sstream>

#include "source_error.h"
#include "text_util.h"

namespace assetc {

int Rig::find(const std::string& n) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return int(i);
    return -1;
}

std::string mirroredBoneName(const std::string& name) {
    // The size test demands a stem: "Arm.L" becomes "Arm.R", while a bare ".L" comes back
    // unchanged.
    auto ends = [&](const char* s) { return name.size() > 2 && name.compare(name.size() - 2, 2, s) == 0; };
    if (ends(".L")) return name.substr(0, name.size() - 2) + ".R";
    if (ends(".R")) return name.substr(0, name.size() - 2) + ".L";
    return name;
}

Rig loadRig(const std::string& path) {
    Rig rig;
    rig.name = stemOf(path);
    int lineNo = 0;
    for (const std::string& raw : readLines(path)) {
        ++lineNo;
        std::vector<std::string> t = words(raw);
        if (t.empty()) continue;
        if (t.size() != 5) throw SourceError(path, lineNo, "expected: NAME PARENT X Y Z");
        Bone b;
        b.name = t[0];
        if (rig.find(b.name) >= 0) throw SourceError(path, lineNo, "bone " + b.name + " given twice");
        if (t[1] != "-") {
            // The bone is not in the list yet, so one that names itself as parent is refused too.
            b.parent = rig.find(t[1]);
            if (b.parent < 0)
                throw SourceError(path, lineNo, "parent " + t[1] + " must be listed before " + b.name);
        } else if (!rig.bones.empty()) {
            throw SourceError(path, lineNo, "only the first bone may be the root");
        }
        for (int i = 0; i < 3; ++i) b.head[i] = parseNumber(t[2 + i], path, lineNo);
        rig.bones.push_back(b);
    }
    if (rig.bones.empty()) throw SourceError(path, 0, "no bones");
    if (rig.bones.size() > 255) throw SourceError(path, 0, "more than 255 bones");
    return rig;
}

}  // namespace assetc
