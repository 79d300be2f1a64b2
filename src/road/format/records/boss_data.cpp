/*
 * Serialises and copies the three levels of a boss plan: boss, stages and items. Copying runs down
 * the same levels, as SetData on a boss calls deepCopy for its stages, whose SetData calls it
 * again for their items. A new field has to be added to both Serialize and SetData of its record,
 * except for items, which are assigned whole.
 */
#include "road/format/records/boss_data.h"

namespace {

/// New records, each filled from the matching entry of `from`; null entries stay null.
template <class T>
DataList<std::shared_ptr<T>> deepCopy(const DataList<std::shared_ptr<T>>& from) {
    auto copy = makeDataList<std::shared_ptr<T>>();
    // A null source list becomes an empty list, so a copied record has a list even where its
    // source had none.
    if (!from) return copy;
    copy->reserve(from->size());
    for (const auto& entry : *from) {
        if (!entry) {
            // Keeping the gap leaves later entries at their old index, which matters because
            // roundInd refers to an item by its place.
            copy->push_back(nullptr);
            continue;
        }
        auto made = std::make_shared<T>();
        made->SetData(*entry);
        copy->push_back(std::move(made));
    }
    return copy;
}

}  // namespace

void BossData::Serialize(DataSerializer& s) {
    s.Serialize("localPosition", localPosition);
    s.Serialize("localRotation", localRotation);
    s.Serialize("localScale", localScale);
    s.Serialize("bossId", bossId);
    s.Serialize("bossLifeSelf", bossLifeSelf);
    s.Serialize("bossLifeTime", bossLifeTime);
    s.Serialize("bossLifeTotal", bossLifeTotal);
    s.Serialize("activeDistance", activeDistance);
    s.Serialize("playerDistance", playerDistance);
    s.Serialize("itemList", itemList);
}

void BossData::SetData(const BossData& other) {
    localPosition = other.localPosition;
    localRotation = other.localRotation;
    localScale = other.localScale;
    bossId = other.bossId;
    bossLifeSelf = other.bossLifeSelf;
    bossLifeTime = other.bossLifeTime;
    bossLifeTotal = other.bossLifeTotal;
    activeDistance = other.activeDistance;
    playerDistance = other.playerDistance;
    itemList = deepCopy(other.itemList);
}

void BossDataDropVO::Serialize(DataSerializer& s) {
    s.Serialize("lifeMin", lifeMin);
    s.Serialize("roundInd", roundInd);
    s.Serialize("itemList", itemList);
}

void BossDataDropVO::SetData(const BossDataDropVO& other) {
    lifeMin = other.lifeMin;
    roundInd = other.roundInd;
    itemList = deepCopy(other.itemList);
}

void BossDataDropItemVO::Serialize(DataSerializer& s) {
    s.Serialize("time", time);
    s.Serialize("obsType", obsType);
    s.Serialize("obsId", obsId);
    s.Serialize("road", road);
    s.Serialize("hideRandom", hideRandom);
    s.Serialize("obsDrop", obsDrop);
    s.Serialize("obsLife", obsLife);
    s.Serialize("obs2Id", obs2Id);
}

// Plain assignment is enough while an item holds only values. A DataList member added here would
// be shared with the source and need deepCopy, as in the two records above.
void BossDataDropItemVO::SetData(const BossDataDropItemVO& other) { *this = other; }
