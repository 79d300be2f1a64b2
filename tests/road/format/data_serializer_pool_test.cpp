/*
 * Exercises recycling at two levels: a DataObjectPool built on its own with a starting size, and
 * the static pools behind DataSerializerPool that hand out number arrays. Taking moves through
 * what is already allocated and grows the pool only when that runs out; returning everything
 * starts the hand-out again from the first object. The static pools outlive each test, so the test
 * that draws arrays from them returns everything when it starts and when it ends.
 */
#include <gtest/gtest.h>

#include <variant>

#include "road/format/data_object.h"
#include "road/format/data_serializer_pool.h"

TEST(DataSerializerPool, HandsOutTheSameNodesAgainInOrder) {
    DataObjectPool pool(2);
    auto a = pool.GetNew();
    auto b = pool.GetNew();
    a->type = 5;
    a->SetInt("k", 1);
    pool.ReturnAllAllocatedObjects();
    // The return itself wipes the node, so the old reference reads 0 here before the node is
    // handed out again.
    EXPECT_EQ(a->type, 0);
    EXPECT_TRUE(a->data.empty());
    // The entry that blanks a cleared node's entries is all zero.
    const DataObject::DataValue& blank = DataObject::emptyDataValue;
    EXPECT_TRUE(blank.key.empty());
    EXPECT_EQ(blank.type, DataObject::DataType::Int);
    EXPECT_EQ(blank.iValue, 0);
    EXPECT_EQ(blank.fValue, 0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(blank.oValue));
    EXPECT_EQ(pool.GetNew(), a);
    EXPECT_EQ(pool.GetNew(), b);
    EXPECT_EQ(pool.AllocatedCount(), 2);
    pool.GetNew();
    EXPECT_EQ(pool.AllocatedCount(), 3);  // grows by one
    pool.Clear();
    EXPECT_EQ(pool.AllocatedCount(), 0);
    EXPECT_NE(pool.GetNew(), a);
}

TEST(DataSerializerPool, KeepsWhatALargeReadMadeIt) {
    DataObjectPool pool(1024);
    // One more than the starting 1024, so the last call grows the pool and the second round has to
    // reuse that extra node.
    for (int i = 0; i < 1025; ++i) pool.GetNew();
    EXPECT_EQ(pool.AllocatedCount(), 1025);
    pool.ReturnAllAllocatedObjects();
    for (int i = 0; i < 1025; ++i) pool.GetNew();
    EXPECT_EQ(pool.AllocatedCount(), 1025);
    pool.GetNew();
    EXPECT_EQ(pool.AllocatedCount(), 1026);
}

TEST(DataSerializerPool, OnlyArraysOfThePooledLengthsArePooled) {
    DataSerializerPool::ReturnAllAllocatedObjects();
    auto pooled = DataSerializerPool::GetIntArray(4);
    auto f3 = DataSerializerPool::GetFloatArray(3);
    (*f3)[0] = 42;
    DataSerializerPool::ReturnAllAllocatedObjects();
    EXPECT_EQ(DataSerializerPool::GetIntArray(4), pooled);
    auto again = DataSerializerPool::GetFloatArray(3);
    EXPECT_EQ(again, f3);
    EXPECT_EQ((*again)[0], 42);  // returned arrays keep their numbers
    DataSerializerPool::ReturnAllAllocatedObjects();
    EXPECT_NE(DataSerializerPool::GetFloatArray(5), DataSerializerPool::GetFloatArray(5));
    auto i3 = DataSerializerPool::GetIntArray(3);
    EXPECT_EQ(i3->size(), 3u);
    DataSerializerPool::ReturnAllAllocatedObjects();
    // Int arrays of length 3 are made afresh after a return, unlike the float arrays of length 3
    // above.
    EXPECT_NE(DataSerializerPool::GetIntArray(3), i3);
    DataSerializerPool::ReturnAllAllocatedObjects();
}

TEST(DataSerializerPool, StartsWithTheSizesOfATypicalSegment) {
    // Lower bounds, because other tests in the same process may already have grown these shared
    // pools.
    EXPECT_GE(DataSerializerPool::dataObjectPool().AllocatedCount(), 1024);
    EXPECT_GE(DataSerializerPool::float2Pool().AllocatedCount(), 256);
    EXPECT_GE(DataSerializerPool::float3Pool().AllocatedCount(), 2048);
    EXPECT_GE(DataSerializerPool::float4Pool().AllocatedCount(), 1024);
    EXPECT_GE(DataSerializerPool::int4Pool().AllocatedCount(), 128);
}
