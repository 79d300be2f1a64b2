// The game's own panels over a fresh save: the panel manager, the inventory,
// payments, adverts answered by the test, and a teaching manager whose steps
// the test sets done or not.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/host.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "engine/storage/temp_folder.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "ui/framework/ui_fixture.h"
#include "ui/rewards/treasure_box_manager.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/control_manager.h"
#include "ui/shop/adverts/kwai_manager.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/teach/teach_manager.h"

/// Takes requests; the test answers them.
class QuietHost : public Host {
public:
    void call(std::string_view method, const std::vector<std::string>& arguments) override {
        calls.push_back(std::string(method));
    }
    using Host::call;
    void poll() override {}
    void onFocusChanged(bool) override {}
    std::vector<std::string> calls;
};

class RunEndTest : public UiTest {
protected:
    RunEndTest() {
        useGameContent();
        save = SaveStore::open({.folder = dataDir.path()});
        GameDataManager::Initialize();
        GameDataManager::ResetInGame();
        GameDataManager::setVal(G_DataType::Game_Level, -1);
        IAPRequest::setHost(&host);
        items = &SceneObject::create("Items").addComponent<ItemManager>();
        payments = &SceneObject::create("Payments").addComponent<PaymentManager>();
        kwai = &SceneObject::create("KwaiManager").addComponent<KwaiManager>();
        ads = &SceneObject::create("Adverts").addComponent<ADManager>();
        SceneObject& teachObject = SceneObject::create("Teach");
        teachObject.setActive(false);
        teach = &teachObject.addComponent<TeachManager>();
        for (int step = 0; step <= 15; ++step)
            if (step != 6) teach->teachControlList.push_back({.teachType = static_cast<TeachType>(step)});
        teachObject.setActive(true);
        world.step();
    }
    ~RunEndTest() override {
        IAPRequest::setHost(nullptr);
        ADManager::BeVideoShowing = false;
        // Scene singletons go the planned way, so the next test may make them again.
        TreasureBoxManager::DestorySingleton();
        ControlManager::DestorySingleton();
    }
    std::string top() { return UIManager::GetPanelPrefabName(manager->GetTopPanel()); }
    void seconds(double s) { steps(static_cast<int>(s / Time::kStep + 0.5)); }
    void answerVideo(bool watched) {
        kwai->object().sendMessage("OnVideoCallback", std::string(watched ? "1" : "0"));
    }
    /// Marks these steps done (all others stay as they are).
    void taught(std::initializer_list<TeachType> done) {
        for (TeachType t : done) teach->SetTeachOver(t);
    }
    int count(int id) { return items->GetItem(id).Count(); }

    TempFolder dataDir;
    std::unique_ptr<SaveStore> save;
    QuietHost host;
    ItemManager* items = nullptr;
    PaymentManager* payments = nullptr;
    KwaiManager* kwai = nullptr;
    ADManager* ads = nullptr;
    TeachManager* teach = nullptr;
};
