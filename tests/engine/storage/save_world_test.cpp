// The save store in the step loop: writes of a step commit at its end.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "../scene/scene_fixture.h"
#include "engine/storage/save_store.h"
#include "engine/storage/temp_folder.h"

namespace {

int rowsOnDisk(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    int rows = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM settings", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        rows = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

}  // namespace

class SaveInWorldTest : public SceneTest {
protected:
    SaveInWorldTest() {
        SaveStore::Options options;
        options.folder = folder.path();
        store = SaveStore::open(options);
        // The wiring the game makes once.
        world.addSystem(StepPhase::Input, "save", [this] { store->beginStep(); });
        world.addSystem(StepPhase::Save, "save", [this] { store->commitStep(); });
    }

    TempFolder folder;
    std::unique_ptr<SaveStore> store;
};

TEST_F(SaveInWorldTest, APaymentAndItsGoodsCommitTogetherAtTheStepsEnd) {
    SceneObject& shop = SceneObject::create("shop");
    int rowsSeenLate = -1;
    Recorder& buyer = record(shop, "buyer");
    buyer.atUpdate = [&] {
        if (store->hasKey("coins")) return;
        store->setInt("coins", 90);
        store->save();  // the payment says save; the goods follow in the same step
        store->setInt("goods", 1);
    };
    buyer.atLateUpdate = [&] { rowsSeenLate = rowsOnDisk(store->path()); };
    world.step();
    EXPECT_EQ(rowsSeenLate, 0);
    EXPECT_EQ(rowsOnDisk(store->path()), 2);
    journal.take();
}
