/*
 * Drives the sea card rules from a small packed table: which card a run grants, what rewards come
 * with it and what is remembered between launches. The manager is checked through its own calls,
 * then through the album, the detail page and the sea report, which work with the same cards. The
 * fixtures build the scene objects by hand, and the tests press buttons by calling their handlers.
 * Item 2 is the coins that the reward checks count, and a pair such as 2_500 in the table means
 * 500 of item 2.
 */
#include "ui/cards/sea_card_data_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/canvas/graphics/ui_image.h"
#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/save_store.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "ui/cards/sea_report_panel.h"
#include "ui/cards/sea_report_scene.h"
#include "ui/hub/select_screen_panel.h"
#include "ui/meta/meta_fixture.h"
#include "ui/rewards/treasure_box_manager.h"

namespace {

// 4000 is gold; 4001 to 4003 are found in runs.
constexpr const char* kCards = R"(<ArrayOfSeaCardData>
  <SeaCardData><itemID>4000</itemID><CardType>小型鱼</CardType><Quality>2</Quality><FirstRewards>1_30</FirstRewards><Rewards>2_300</Rewards></SeaCardData>
  <SeaCardData><itemID>4001</itemID><CardType>小型鱼</CardType><Quality>1</Quality><FirstRewards>2_500,1_5</FirstRewards><Rewards>2_100</Rewards><Describe>橙色\n小鱼</Describe></SeaCardData>
  <SeaCardData><itemID>4002</itemID><CardType>大型鱼</CardType><Quality>1</Quality><FirstRewards>2_500</FirstRewards><Rewards>2_100</Rewards></SeaCardData>
  <SeaCardData><itemID>4003</itemID><CardType>大型鱼</CardType><Quality>1</Quality><FirstRewards>2_500</FirstRewards><Rewards>2_100,x</Rewards></SeaCardData>
</ArrayOfSeaCardData>)";

// Puts kCards in place before the manager is made, so every test begins with the same four cards.
// The album fixture below builds on it.
class SeaCardTest : public MetaTest {
protected:
    SeaCardTest() {
        packTable("SeaCardCfg", kCards);
        start();
    }
    void start() { cards = &SceneObject::create("Cards").addComponent<SeaCardDataManager>(); }
    // Stands for closing and opening the game: the old manager goes, the fixture relaunches, and a
    // new manager has to find its state in what was saved. Tests that write saves or tables by
    // hand call this afterwards so that they are read.
    void relaunchCards() {
        destroyImmediate(cards->object());
        relaunch();
        start();
    }
    // Adds up copies, not different cards: two of 4001 and one of 4002 make 3.
    int owned() {
        int n = 0;
        for (int id = 4000; id <= 4003; ++id) n += count(id);
        return n;
    }
    SeaCardDataManager* cards = nullptr;
};

TEST_F(SeaCardTest, ARunGrantsOneNewCardWithItsFirstRewardsAndClearsTheCounter) {
    // The counter says three cards were found, yet the run grants a single one and sets the
    // counter back to 0. No report hall exists in this test, so the callback has run by the time
    // the call returns.
    cards->setGetSeaCardInGame(3);
    bool ended = false;
    cards->ShowSeaCardByGameResult(3, [&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(cards->GetSeaCardInGame(), 0);
    EXPECT_EQ(owned(), 1);
    EXPECT_EQ(count(4000), 0) << "a gold card is never a run's card";
    // Each of 4001 to 4003 gives 500 coins the first time plus its ordinary 100, so the sum is 600
    // whichever card was picked.
    EXPECT_GE(count(2), 600);

    // Each later run grants a card not yet owned, until all three are.
    cards->ShowSeaCardByGameResult(1, nullptr);
    cards->ShowSeaCardByGameResult(1, nullptr);
    EXPECT_EQ(count(4001) + count(4002) + count(4003), 3);
    // With nothing new left the choice is no longer open, which lets the next grant be checked by
    // id: 4001 goes from one copy to two.
    EXPECT_EQ(cards->GetResultRewardCard(), 4001) << "all owned: the first quality 1 card";
    const int coins = count(2);
    cards->ShowSeaCardByGameResult(1, nullptr);
    EXPECT_EQ(count(4001), 2);
    EXPECT_EQ(count(2), coins + 600) << "its first-time rewards once more";
}

TEST_F(SeaCardTest, TheHubsSeaReportGrantsTheRunsCardThenShowsItsButton) {
    auto& hub = SceneObject::create("Hub").addComponent<SelectScreenPanel>();
    SceneObject& button = SceneObject::create("SeaReport");
    button.setActive(false);
    hub.btnSeaReport = &button;
    hub.ShowSeaReportScene();
    EXPECT_EQ(owned(), 1);
    EXPECT_TRUE(button.activeSelf());
}

TEST_F(SeaCardTest, AnOwnedCardGrantsOnlyItsOrdinaryRewards) {
    // The flag false leaves it to the manager to see whether the card is new. The first call pays
    // 500 + 100 = 600, the second only 100, making 700. With true the first rewards are paid again
    // whatever is owned: 700 + 600 = 1300.
    cards->AddSeaCard(4002, false);
    EXPECT_EQ(count(2), 600);
    cards->AddSeaCard(4002, false);
    EXPECT_EQ(count(2), 700);
    EXPECT_EQ(count(4002), 2);
    cards->AddSeaCard(4002, true);
    EXPECT_EQ(count(2), 1300) << "the caller says it is the first";

    auto granted = cards->AddCardDataReward(*cards->GetCardData(4001), true);
    // Card 4001 has two first rewards, 2_500 and 1_5, and one ordinary, 2_100. They come in that
    // order, so entry 0 is tagged as first and entry 2 is not.
    ASSERT_EQ(granted.size(), 3u);
    EXPECT_TRUE(granted[0].firstTag);
    EXPECT_FALSE(granted[2].firstTag);
    EXPECT_EQ(cards->GetCardData(4003)->rewardDatas().size(), 1u) << "a bad pair is left out";

    // This id passes CheckCard, which only looks at the range, but has no row in the table, so
    // nothing may be added.
    cards->AddSeaCard(4999, false);
    EXPECT_FALSE(cards->CheckHasCard(4999)) << "a card outside the table";
    // In the raw string of the table the \n is a backslash and a letter; describeText has to turn
    // the two into a real line break.
    EXPECT_EQ(cards->GetCardData(4001)->describeText(), "橙色\n小鱼");
}

TEST_F(SeaCardTest, CollectedFlagsAreStoredAndSurviveRestartsAndReloads) {
    // The part after the underscore is the collected flag. A value without that part, one that
    // cannot be read and a missing key, as for 4000, all have to load as not collected.
    SaveStore::current().setString("CardDatasSaving4001", "3_1");
    SaveStore::current().setString("CardDatasSaving4002", "3");
    SaveStore::current().setString("CardDatasSaving4003", "junk_x");
    relaunchCards();
    EXPECT_TRUE(cards->GetCardData(4001)->beRewardGet);
    EXPECT_FALSE(cards->GetCardData(4002)->beRewardGet);
    EXPECT_FALSE(cards->GetCardData(4003)->beRewardGet);
    EXPECT_FALSE(cards->GetCardData(4000)->beRewardGet);

    cards->AddSeaCard(4000, false);
    EXPECT_EQ(SaveStore::current().getString("CardDatasSaving4000"), "1_1");
    // Reading the table again must not lose the flag that granting 4000 has just set.
    cards->OnCfgUpdateResult("SeaCardCfg");
    EXPECT_TRUE(cards->GetCardData(4000)->beRewardGet) << "a reload keeps what was collected";
}

TEST_F(SeaCardTest, TabsGoldCardsAndTheIdRange) {
    EXPECT_EQ(cards->GetCardsByType(CardDataType::大型鱼).size(), 2u);
    EXPECT_TRUE(cards->GetCardsByType(CardDataType::乌贼类).empty());
    ASSERT_EQ(cards->GetGoldCards().size(), 1u);
    // Both ends belong to the range: 4000 and 4999 are cards, 3999 and 5000 are not.
    for (auto [id, card] : {std::pair{3999, false}, {4000, true}, {4999, true}, {5000, false}})
        EXPECT_EQ(SeaCardDataManager::CheckCard(id), card) << id;
    EXPECT_TRUE(cards->CheckVedioRewardCard());

    // Packing a new table is followed by OnCfgUpdateResult, which makes the living manager take it
    // up. Only a gold card is left, so the search for a quality 1 card finds none.
    packTable("SeaCardCfg", R"(<ArrayOfSeaCardData>
  <SeaCardData><itemID>4000</itemID><Quality>2</Quality></SeaCardData></ArrayOfSeaCardData>)");
    cards->OnCfgUpdateResult("SeaCardCfg");
    EXPECT_EQ(cards->GetResultRewardCard(), 4000) << "no quality 1 card: the table's first";
}

TEST_F(SeaCardTest, TheYellowBoxDrawsAGoldCard) {
    // A copy, so that the changed lists do not reach the box data the manager holds.
    BoxData box = TreasureBoxManager::Instance()->specialBoxData;
    // A single row in the rate list leaves one possible outcome, so the last two rewards can be
    // compared exactly.
    box.rewardRateList = {{1, 4000, 1, 1}};
    box.rewardPropRateList = {{1, 3, 1, 1}, {1, 20, 1, 1}};
    auto rewards = TreasureBoxManager::Instance()->GetSpecialBoxReward(box);
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(rewards[2], ItemData(4000, 1)) << "the one gold card";
    EXPECT_EQ(rewards[3], ItemData(4000, 1)) << "the second draw takes 4000 as an item";
    // The manager outlives the test unless it is destroyed here, and the next test would then
    // start with this one's instance.
    TreasureBoxManager::DestorySingleton();
}

TEST_F(SeaCardTest, TheShippedYellowBoxGrantsGoldCardsNowAndThen) {
    const BoxData& box = TreasureBoxManager::Instance()->specialBoxData;
    int gold = 0;
    // The box is used as shipped and the draw is by chance, so the test asks only that gold comes
    // between 1 and 199 times in 200. Using at makes a list shorter than three throw instead of
    // reading past its end.
    for (int draw = 0; draw < 200; ++draw)
        if (TreasureBoxManager::Instance()->GetSpecialBoxReward(box).at(2) == ItemData(4000, 1)) ++gold;
    EXPECT_GT(gold, 0) << "the album's gold cards are found only in the yellow box";
    EXPECT_LT(gold, 200) << "and not in every one";
    TreasureBoxManager::DestorySingleton();
}

}  // namespace

// ---------------------------------------------------------------- album and detail

namespace {

// Builds the album and the detail page out of bare objects and fills in the fields the panels use.
// The album gets one inactive cell as the model to clone, and the detail page gets its own card
// with an icon.
class AlbumTest : public SeaCardTest {
protected:
    AlbumTest() {
        SceneObject& root = SceneObject::create("SeaReportPanel_new");
        SceneObject& grid = SceneObject::create("Cards", &root);
        SceneObject& cell = SceneObject::create("Card", &grid);
        cell.setActive(false);
        CardItemLabel& model = cell.addComponent<CardItemLabel>();
        album = &root.addComponent<SeaReportPanel>();
        album->itemParentTF = &grid;
        album->cardItemLabel = &model;

        SceneObject& page = SceneObject::create("ReportViewPanel_new");
        SceneObject& shown = SceneObject::create("Card", &page);
        detail = &page.addComponent<CardDetailPanel>();
        detail->cardItem = &shown.addComponent<CardItemLabel>();
        detail->cardItem->cardIcon = &shown.addComponent<UiImage>();
        // Each entry is the address of a field of the detail page, so the loop gives all three
        // their own object.
        for (auto* part : {&detail->btnPath, &detail->btnGet, &detail->hasGet})
            *part = &SceneObject::create("Part", &page);
    }
    // Lists the ids in cell order and passes over hidden cells, since the album keeps those with
    // the id of an earlier tab.
    std::vector<int> shownCards() {
        std::vector<int> ids;
        for (const auto& cell : album->cardItemLabelList)
            if (cell->object().activeSelf()) ids.push_back(cell->cardId);
        return ids;
    }
    SeaReportPanel* album = nullptr;
    CardDetailPanel* detail = nullptr;
};

TEST_F(AlbumTest, ATabShowsItsFamilyClonesCellsAsNeededAndHidesTheRest) {
    // The tab number picks the family: 2 shows 4002 and 4003, 1 shows 4000 and 4001, and 3 has no
    // card in the table. Nothing is owned here, so the album lists cards whether or not they have
    // been found.
    album->curCardType = 2;
    album->Refresh();
    EXPECT_EQ(shownCards(), (std::vector<int>{4002, 4003}));
    album->OnClickToChangeType(1);
    EXPECT_EQ(shownCards(), (std::vector<int>{4000, 4001}));
    album->OnClickToChangeType(3);
    EXPECT_TRUE(shownCards().empty()) << "a family without cards hides every cell";
    // No tab needed more than two cells, so changing between three tabs made no others.
    EXPECT_EQ(album->cardItemLabelList.size(), 2u) << "cells are kept for later";
}

TEST_F(AlbumTest, TheTestersButtonAddsACardOfTheTableAndTheAlbumShowsIt) {
    album->curCardType = 2;
    // Six presses on a table of four cards must repeat at least two. The count still rises by one
    // each time because owned adds up copies.
    for (int press = 1; press <= 6; ++press) {
        album->OnClickToTestAddCard();
        EXPECT_EQ(owned(), press) << "one card a press, each from the table";
    }
    EXPECT_EQ(shownCards(), (std::vector<int>{4002, 4003})) << "the album is refreshed";
}

TEST_F(AlbumTest, AnOwnedCardCollectsItsRewardsOnceAndAnUnownedOneIsFoundFirst) {
    // Show is static and is not told which page to use, yet the checks read detail: it has to find
    // the page the fixture made.
    CardDetailPanel::Show(4001);
    EXPECT_TRUE(detail->btnPath->activeSelf());
    EXPECT_FALSE(detail->btnGet->activeSelf());
    const UiImage& icon = *detail->cardItem->cardIcon;
    EXPECT_LT(icon.color.x, 0.5f) << "a card not found yet is a shadow";
    const int coins = count(2);
    detail->OnClickToGetReward();
    EXPECT_EQ(count(2), coins) << "not owned: nothing to collect";

    // AddCard hands over the card without coins. The coins were counted before it, and the total
    // at the end is only 100 higher, all of it from the button.
    cards->AddCard(4001);
    CardDetailPanel::Show(4001);
    EXPECT_EQ(icon.color, glm::vec4(1)) << "found: in its own colours";
    EXPECT_FALSE(detail->btnPath->activeSelf());
    EXPECT_TRUE(detail->btnGet->activeSelf());
    detail->OnClickToGetReward();
    // The second press must pay nothing, since the first has marked the card as collected.
    detail->OnClickToGetReward();
    EXPECT_EQ(count(2), coins + 100) << "the ordinary rewards, once";
    EXPECT_FALSE(detail->btnGet->activeSelf());
    EXPECT_TRUE(detail->hasGet->activeSelf());
}

TEST_F(AlbumTest, GoingToFindACardStartsALevelRunThatScoresWithTheBuiltBonus) {
    SaveStore::current().setInt("ScoreAddRate", 3);
    // Set to 0 first, so that the 3 found afterwards can only have come from the saved value when
    // the run started.
    GameDataManager::setVal(G_DataType::Score_Add_Rate, 0);
    CardDetailPanel::Show(4001);
    detail->OnClickToGoPath();
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Score_Add_Rate), 3);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Game_Mode), 1);
}

}  // namespace

namespace {

// Plays a hall of two shots by hand. SetSeaHall starts at shot 0, SetCamera shows the shot of its
// index and hides the other, and an index past the last shot, here 2, ends the report and runs the
// callback.
TEST_F(SeaCardTest, TheSeaReportEndsAfterItsLastShotOnceAndHidesTheHall) {
    SceneObject& root = SceneObject::create("SeaHall");
    SceneObject& hallObject = SceneObject::create("Hall", &root);
    SeaReportScene& hall = root.addComponent<SeaReportScene>();
    hall.seaHallObj = &hallObject;
    for (const char* name : {"Wide", "Close"})
        hall.cameraAniList.push_back({nullptr, &SceneObject::create(name, &hallObject)});
    hall.HideHall();  // as the hall is made in the start-up scene

    int ended = 0;
    hall.SetSeaHall(4001, [&] { ++ended; });
    EXPECT_TRUE(hallObject.activeSelf());
    EXPECT_TRUE(hall.cameraAniList[0].cameraAni->activeSelf());
    EXPECT_FALSE(hall.cameraAniList[1].cameraAni->activeSelf());
    hall.SetCamera(1);
    EXPECT_FALSE(hall.cameraAniList[0].cameraAni->activeSelf());
    EXPECT_TRUE(hall.cameraAniList[1].cameraAni->activeSelf());
    hall.SetCamera(2);
    // A second call past the end must do nothing, or the callback would run twice and ended would
    // be 2.
    hall.SetCamera(2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(hallObject.activeSelf());

    // A grant with its report goes on once the report is over.
    cards->setGetSeaCardInGame(1);
    bool granted = false;
    cards->ShowSeaCardByGameResult(1, [&] { granted = true; });
    EXPECT_TRUE(hallObject.activeSelf()) << "the report plays";
    EXPECT_FALSE(granted);
    // Going to steps 1 and 2 is enough to end two shots. The limit of three keeps the loop from
    // running forever if the callback never comes.
    for (int frame = 0; frame < 3 && !granted; ++frame) hall.SetCamera(hall.cameraStep + 1);
    EXPECT_TRUE(granted);
}

TEST_F(SeaCardTest, TheBoardWearsTheMaterialOfTheCardsPictureLoadedOnceAndNoneWithout) {
    // The sprite name ties a card to its material: sea/tropical is looked for as
    // SeaCardMat/sea/tropical.
    packTable("items", R"(<ArrayOfItem>
  <Item><itemId>4001</itemId><name>小丑鱼</name><spriteName>sea/tropical</spriteName><tag>seacard</tag></Item>
  <Item><itemId>4002</itemId><name>沙丁鱼</name><spriteName>sea/fish</spriteName><tag>seacard</tag></Item>
  <Item><itemId>4003</itemId><name>河豚</name><spriteName>sea/puffer</spriteName><tag>seacard</tag></Item>
</ArrayOfItem>)");
    // The items table is new, so everything is started again to have it read.
    relaunchCards();
    const std::string materials = contentDir.path() + "/materials/";
    // Writes a material whose file path and inner name are given apart, because the preset below
    // is found by its name and not by its path.
    auto material = [&](const std::string& path, const char* name, const char* colour) {
        files::makeFolders(materials + path.substr(0, path.rfind('/')));
        ASSERT_TRUE(files::writeAtomic(materials + path + ".xml",
                                       std::string("<Material name=\"") + name +
                                           "\" shader=\"Unlit\"><Color name=\"_Color\" value=\"" + colour +
                                           "\"/></Material>"));
    };
    material("SeaCardMat/sea/tropical", "sea/tropical", "#FF0000");
    material("Presets/sardine", "sea/fish", "#00FF00");  // made with the hall, under its own name
    // The folder SeaCardMat/sea already exists, made when the tropical material was written above,
    // so this line has to come after it.
    ASSERT_TRUE(files::writeAtomic(materials + "SeaCardMat/sea/puffer.xml", "<NotAMaterial/>"));

    SceneObject& root = SceneObject::create("SeaHall");
    // The root stays inactive until the hall's fields are filled, so what the hall does on
    // becoming active finds its presets and its board.
    root.setActive(false);
    SeaReportScene& hall = root.addComponent<SeaReportScene>();
    hall.seaHallObj = &SceneObject::create("Hall", &root);
    hall.materialList = {"Presets/sardine"};
    MeshRenderer& board = SceneObject::create("Face", &root).addComponent<MeshRenderer>();
    hall.seaCardMesh = &board;
    root.setActive(true);
    // Gives -1 in every part when the board has no material, a value that none of the colours
    // written above can have.
    auto colourOn = [&] {
        const Material* m = board.sharedMaterials.empty() ? nullptr : board.sharedMaterials[0].get();
        return m ? m->getVector("_Color") : glm::vec4(-1);
    };

    hall.SetSeaHall(4001, nullptr);
    EXPECT_EQ(colourOn(), glm::vec4(1, 0, 0, 1));
    const Material* first = board.sharedMaterials[0].get();
    // With the file gone, a second reading would fail, so getting the same pointer back shows that
    // the loaded material was kept.
    std::filesystem::remove(materials + "SeaCardMat/sea/tropical.xml");
    hall.SetSeaHall(4001, nullptr);  // watched again: the material is not read a second time
    EXPECT_EQ(board.sharedMaterials[0].get(), first);
    hall.SetSeaHall(4002, nullptr);
    EXPECT_EQ(colourOn(), glm::vec4(0, 1, 0, 1)) << "the preset stands for its picture";
    hall.SetSeaHall(4003, nullptr);
    EXPECT_EQ(colourOn(), glm::vec4(-1)) << "a file that is no material leaves the board bare";
    // Four showings of three different cards leave three entries; watching 4001 again added none.
    EXPECT_EQ(hall.seaCardMatList.size(), 3u);
}

}  // namespace
