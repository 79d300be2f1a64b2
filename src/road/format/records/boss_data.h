// A road boss placement and its drop plan: stages of items dropped in turn.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "road/format/data_serializer.h"

struct BossDataDropVO;
struct BossDataDropItemVO;

struct BossData : IDataSerializable {
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    int32_t bossId = 1;
    bool bossLifeSelf = false;  ///< stored and copied only
    float bossLifeTime = 100;   ///< stored and copied only
    float bossLifeTotal = 400;  ///< life on entering the scene
    float activeDistance = 32;  ///< enters within this distance, then keeps it ahead of the player
    float playerDistance = 32;  ///< stored and copied only
    /// Stages in order; a running boss needs at least one, each with an item.
    DataList<std::shared_ptr<BossDataDropVO>> itemList = makeDataList<std::shared_ptr<BossDataDropVO>>();

    void Serialize(DataSerializer& s) override;
    /// A deep copy: no stage or item is shared with `other` afterwards.
    void SetData(const BossData& other);
};

/// One stage: it lasts while the boss's life is at least lifeMin.
struct BossDataDropVO : IDataSerializable {
    float lifeMin = 0;
    int32_t roundInd = 1;  ///< item the stage starts again at after its last
    DataList<std::shared_ptr<BossDataDropItemVO>> itemList =
        makeDataList<std::shared_ptr<BossDataDropItemVO>>();

    void Serialize(DataSerializer& s) override;
    void SetData(const BossDataDropVO& other);
};

enum class BossDataDropItemObsType { 障碍物 = 0, 收集物 = 1, Boss属性 = 2 };

template <>
struct DataEnumNames<BossDataDropItemObsType> {
    static constexpr DataEnumName<BossDataDropItemObsType> names[] = {
        DATA_ENUM_NAME(BossDataDropItemObsType, 障碍物), DATA_ENUM_NAME(BossDataDropItemObsType, 收集物),
        DATA_ENUM_NAME(BossDataDropItemObsType, Boss属性)};
};

struct BossDataDropItemVO : IDataSerializable {
    float time = 1;  ///< seconds before this item drops
    BossDataDropItemObsType obsType = BossDataDropItemObsType::障碍物;
    int32_t obsId = 1;       ///< within the pool of that kind
    int32_t road = 0;        ///< road widths to the right of the boss
    int32_t hideRandom = 0;  ///< percent chance the item is skipped
    bool obsDrop = false;    ///< stored and copied only
    int32_t obsLife = 0;     ///< stored and copied only
    int32_t obs2Id = 1;      ///< stored and copied only

    void Serialize(DataSerializer& s) override;
    void SetData(const BossDataDropItemVO& other);
};

class BossDataFactory : public DefaultDataSerializableFactory<BossData> {};
class BossDataDropVOFactory : public DefaultDataSerializableFactory<BossDataDropVO> {};
class BossDataDropItemVOFactory : public DefaultDataSerializableFactory<BossDataDropItemVO> {};
