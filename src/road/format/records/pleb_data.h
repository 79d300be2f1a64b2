// Road-runner placements: points on the road that bring a runner in or take
// over one already running, and the pickups a runner carries.
#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "road/format/data_serializer.h"

struct PlebDataPickupVO;

enum class PlebRunState { 正常行走 = 0, 逆向行走 = 1 };

template <>
struct DataEnumNames<PlebRunState> {
    static constexpr DataEnumName<PlebRunState> names[] = {DATA_ENUM_NAME(PlebRunState, 正常行走),
                                                           DATA_ENUM_NAME(PlebRunState, 逆向行走)};
};

struct PlebData : IDataSerializable {
    glm::vec3 localPosition{0};
    glm::quat localRotation = kZeroRotation;
    glm::vec3 localScale{0};
    int32_t plebId = 1;  ///< the runner acted on
    PlebRunState runState = PlebRunState::正常行走;
    bool isHitNpc = false;     ///< fires when the runner comes within hitDistance
    bool isHitPlayer = false;  ///< fires when the player does
    float hitDistance = 10;
    bool isOut = false;  ///< the runner leaves
    bool isIn = false;   ///< the runner is brought in here
    bool isChangeSpeed = false;
    float speedScale = 1;  ///< relative to the player's speed
    bool isPlayAnim = false;
    std::string animName;  ///< nothing when empty
    bool isSpline = false;
    DataList<glm::vec3> points = makeDataList<glm::vec3>();  ///< path, local to the placement
    float splineTime = 2;                                    ///< seconds for the whole path
    bool isDropProp = false;
    DataList<int32_t> dropPropId;  ///< collectible pool ids
    float dropPropDelayTime = 0;   ///< seconds, added to the gap before the first drop
    float dropPropGapTime = 0;     ///< seconds between drops
    float dropPropCountTotal = 0;  ///< number of drops
    bool isSelfProp = false;
    DataList<std::shared_ptr<PlebDataPickupVO>> selfSpawnDataList =
        makeDataList<std::shared_ptr<PlebDataPickupVO>>();
    int32_t selfSpawnId = 1;
    bool isHitSpawn = false;
    DataList<int32_t> hitSpawnIdList = makeDataList<int32_t>();
    bool isHitSpawnTest = false;  ///< neither stored nor copied

    void Serialize(DataSerializer& s) override;
    /// Copies every stored field: new pickup records and a new id list, but
    /// `points` and `dropPropId` are shared with `other`.
    void SetData(const PlebData& other);
};

enum class PlebDataPickupType {
    积分 = 0,
    金币,
    桃子,
    西瓜,
    圣诞袜,
    肉腿,
    骨头,
    鲜鱼,
    蓝宝石,
    黄宝石,
    紫宝石,
    草莓,
    葡萄,
    苹果,
    桑果,
    空,
    石榴,
    胡萝卜,
    香蕉,
    杏子,
    山竹,
    樱桃,
    番茄,
    菠萝,
    橙子,
    梨子,
    蜂蜜,
    松子,
    弹弓,
    Count  ///< number of kinds, not a pickup
};

#define PICKUP_NAME(m) DATA_ENUM_NAME(PlebDataPickupType, m)
template <>
struct DataEnumNames<PlebDataPickupType> {
    static constexpr DataEnumName<PlebDataPickupType> names[] = {
        PICKUP_NAME(积分),   PICKUP_NAME(金币), PICKUP_NAME(桃子),   PICKUP_NAME(西瓜),   PICKUP_NAME(圣诞袜),
        PICKUP_NAME(肉腿),   PICKUP_NAME(骨头), PICKUP_NAME(鲜鱼),   PICKUP_NAME(蓝宝石), PICKUP_NAME(黄宝石),
        PICKUP_NAME(紫宝石), PICKUP_NAME(草莓), PICKUP_NAME(葡萄),   PICKUP_NAME(苹果),   PICKUP_NAME(桑果),
        PICKUP_NAME(空),     PICKUP_NAME(石榴), PICKUP_NAME(胡萝卜), PICKUP_NAME(香蕉),   PICKUP_NAME(杏子),
        PICKUP_NAME(山竹),   PICKUP_NAME(樱桃), PICKUP_NAME(番茄),   PICKUP_NAME(菠萝),   PICKUP_NAME(橙子),
        PICKUP_NAME(梨子),   PICKUP_NAME(蜂蜜), PICKUP_NAME(松子),   PICKUP_NAME(弹弓),   PICKUP_NAME(Count)};
};
#undef PICKUP_NAME

/// One kind of pickup a runner carries.
struct PlebDataPickupVO : IDataSerializable {
    PlebDataPickupType type = PlebDataPickupType::积分;
    int32_t num = 0;

    PlebDataPickupVO() = default;
    explicit PlebDataPickupVO(const PlebDataPickupVO* other) {
        if (other) SetData(*other);
    }
    void Serialize(DataSerializer& s) override;
    void SetData(const PlebDataPickupVO& other);
};

class PlebDataFactory : public DefaultDataSerializableFactory<PlebData> {};
class PlebDataPickupVOFactory : public DefaultDataSerializableFactory<PlebDataPickupVO> {};
