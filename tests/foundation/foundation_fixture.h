// A world, a fresh save and a fresh content folder per test, with the
// filtered log switched on.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/fault.h"
#include "engine/data/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/save_store.h"
#include "engine/storage/temp_folder.h"
#include "foundation/logs/log.h"

class FoundationTest : public testing::Test {
protected:
    FoundationTest() : previousRoot_(content::root()) {
        Faults::reset();
        Log::SetPrintLogTypes(PrintLogLevel::ALL);
        content::setRoot(contentDir.path());
        files::makeFolders(contentDir / "tables");
        openSave();
    }
    ~FoundationTest() override {
        EXPECT_EQ(Faults::count(), 0) << "unexpected faults";
        save.reset();
        content::setRoot(previousRoot_);
    }

    void openSave() { save = SaveStore::open({.folder = dataDir.path()}); }
    /// Closes the save and opens it again, as a new launch would.
    void restart() {
        save.reset();
        openSave();
    }
    /// A packaged table, as content/tables/NAME.xml.
    void packTable(const std::string& name, const std::string& bytes) {
        std::string path = contentDir.path();
        path.append("/tables/").append(name).append(".xml");
        ASSERT_TRUE(files::writeAtomic(path, bytes));
    }
    /// The downloaded copy's path.
    std::string downloaded(const std::string& name) const {
        std::string path = dataDir.path();
        path.append("/XML/").append(name).append(".xml");
        return path;
    }

    TempFolder dataDir;
    TempFolder contentDir;
    World world;
    std::unique_ptr<SaveStore> save;

private:
    std::string previousRoot_;
};
