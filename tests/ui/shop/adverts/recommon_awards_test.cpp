// The gift-for-a-video offer, without the panel manager: what a watched,
// failed or repeated video grants for each kind of gift.
#include "ui/shop/adverts/recommon_awards_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/platform/host.h"
#include "engine/storage/files.h"
#include "engine/storage/save_store.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/kwai_manager.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/shop_fixture.h"
#include "ui/shop/store/award_item.h"

namespace {

// Stands in for the platform: it counts the videos asked for but never answers. Each test sends
// the video's result itself, which leaves room to act while a video is still running.
class SilentHost : public Host {
public:
    void call(std::string_view method, const std::vector<std::string>&) override {
        if (method == "ShowVideo") ++videos;
    }
    using Host::call;
    void poll() override {}
    void onFocusChanged(bool) override {}
    int videos = 0;
};

// Builds the offer panel by hand with its single cell, its grid of cells and the managers that a
// video request passes through.
class RecommonAwardsTest : public ShopTest {
protected:
    RecommonAwardsTest() {
        IAPRequest::setHost(&host);
        kwai = &SceneObject::create("KwaiManager").addComponent<KwaiManager>();
        SceneObject::create("Adverts").addComponent<ADManager>();
        world.step();
        SceneObject& root = SceneObject::create("RecommonAwardsPanel");
        panel = &root.addComponent<RecommonAwardsPanel>();
        panel->Description = &SceneObject::create("Description", &root).addComponent<Text>();
        panel->SingleAward = &SceneObject::create("Single", &root).addComponent<AwardItem>();
        panel->MultipleAwardRoot = &SceneObject::create("Grid", &root);
        // Six cells are more than any offer here fills, so the tests can see that the spare ones
        // are hidden.
        for (int i = 0; i < 6; ++i)
            panel->Items.emplace_back(
                SceneObject::create("A" + std::to_string(i), panel->MultipleAwardRoot.get())
                    .addComponent<AwardItem>());
        panel->TreasureModule = &SceneObject::create("Treasure", &root);
    }
    ~RecommonAwardsTest() override {
        // The host is a member of this fixture and is about to be destroyed, so the static pointer
        // to it has to be cleared first. BeVideoShowing is static too, and if left set it would
        // make the next test look as if a video were still running.
        IAPRequest::setHost(nullptr);
        ADManager::BeVideoShowing = false;
    }
    // Plays a whole round: the press asks for a video, then the message brings its result, "1" for
    // watched and "0" for failed.
    void confirmAndAnswer(const char* answer) {
        panel->ClickOnConfirm();
        kwai->object().sendMessage("OnVideoCallback", std::string(answer));
    }
    int shownCells() {
        int shown = 0;
        for (const Ref<AwardItem>& cell : panel->Items) shown += cell->object().activeSelf() ? 1 : 0;
        return shown;
    }

    SilentHost host;
    KwaiManager* kwai = nullptr;
    RecommonAwardsPanel* panel = nullptr;
};

TEST_F(RecommonAwardsTest, OnlyAWatchedVideoGrantsTheLuxuryGiftAndMarksIt) {
    // Each text is an item id and a count, so "2_5000" offers 5000 of item 2. Five entries use the
    // grid, while a single entry uses the cell of its own.
    RecommonAwardsPanel::Show(AwardRecommonGifts::LUXURY_MATERIAL_GIFT,
                              {"1_100", "2_5000", "3_2", "20_1", "800_1"});
    EXPECT_EQ(shownCells(), 5);
    EXPECT_TRUE(panel->MultipleAwardRoot->activeSelf());
    EXPECT_FALSE(panel->SingleAward->object().activeSelf());
    EXPECT_EQ(panel->Description->text, "恭喜您收到一份海洋馈赠,是否立即打开？");
    confirmAndAnswer("0");
    EXPECT_EQ(count(1), 0) << "a failed video grants nothing";
    EXPECT_EQ(SaveStore::current().getInt(RecommonAwardsPanel::kLuxuryKey, 0), 0);
    // The failed video left the offer open, so the same panel can be confirmed again without
    // another Show.
    confirmAndAnswer("1");
    EXPECT_EQ(count(1), 100);
    EXPECT_EQ(count(2), 5000);
    EXPECT_EQ(count(800), 1);
    // The mark is written along with the grant and not when the offer is shown, so a player whose
    // video failed has not used up the gift.
    EXPECT_EQ(SaveStore::current().getInt(RecommonAwardsPanel::kLuxuryKey, 0), 1);
    // Pressed again after the grant: the gift is spent.
    confirmAndAnswer("1");
    EXPECT_EQ(count(1), 100);
}

TEST_F(RecommonAwardsTest, ASecondPressWhileTheVideoRunsAsksForNoSecondVideo) {
    RecommonAwardsPanel::Show(AwardRecommonGifts::COMMON_MATERIAL_GIFT, {"2_5000"});
    EXPECT_TRUE(panel->SingleAward->object().activeSelf());
    EXPECT_FALSE(panel->MultipleAwardRoot->activeSelf());
    // No answer comes between the two presses, so the first video still counts as running and the
    // second press must not reach the host.
    panel->ClickOnConfirm();
    panel->ClickOnConfirm();
    EXPECT_EQ(host.videos, 1);
    kwai->object().sendMessage("OnVideoCallback", std::string("1"));
    EXPECT_EQ(count(2), 5000);
}

// The panel object is reused from one offer to the next. These kinds come with no item list, so
// Show has to empty the awards left by the material gift, or the video would grant them.
TEST_F(RecommonAwardsTest, BoxAndCardOffersNeverGrantTheItemsOfAnEarlierOffer) {
    for (AwardRecommonGifts kind : {AwardRecommonGifts::TREASURE_BOX, AwardRecommonGifts::COLLECT_CARDS}) {
        RecommonAwardsPanel::Show(AwardRecommonGifts::COMMON_MATERIAL_GIFT, {"2_5000"});
        RecommonAwardsPanel::Show(kind, {});
        EXPECT_TRUE(panel->awards.empty());
        confirmAndAnswer("1");
        // Zero in both rounds, because the 5000 offered just before was shown but never confirmed.
        EXPECT_EQ(count(2), 0) << static_cast<int>(kind);
    }
}

using FixedOffersTest = ShopTest;

// The hub's gifts are fixed in code, so only this check notices when the item table lacks one of
// them. It looks at them only if the hub's pages are in the content folder.
TEST_F(FixedOffersTest, TheContentCheckFindsAnOfferedItemWithoutARow) {
    // This catalogue lacks items 10 and 11, which both hub gifts offer.
    EXPECT_EQ(content::checkAll(contentDir.path()).text().find("has no row"), std::string::npos)
        << "a folder without the hub offers nothing";
    files::makeFolders(contentDir / "templates/UI");
    // Empty pages are enough, since the check asks whether they are there and needs nothing inside
    // them.
    for (const char* page : {"SelectScreenPanel_new", "TreasureBoxPanel_new"})
        ASSERT_TRUE(files::writeAtomic(contentDir.path() + "/templates/UI/" + page + ".xml",
                                       fmt::format(R"(<Object name="{}"/>)", page)));
    std::string text = content::checkAll(contentDir.path()).text();
    // The comma closes the number, so a message about an item such as 100 could not pass for item
    // 10.
    for (const char* missing : {"luxury gift gives item 10,", "luxury gift gives item 11,",
                                "common gift gives item 10,", "common gift gives item 11,"})
        EXPECT_NE(text.find(missing), std::string::npos) << missing << "\n" << text;
    EXPECT_EQ(text.find("first box"), std::string::npos) << text;

    std::string rows;
    // These ids cover what the fixed offers give, so the same check now has nothing to report.
    for (int id : {1, 2, 10, 11, 12, 13}) rows += fmt::format("<Item><itemId>{}</itemId></Item>", id);
    packTable("items", "<ArrayOfItem>" + rows + "</ArrayOfItem>");
    text = content::checkAll(contentDir.path()).text();
    EXPECT_EQ(text.find("has no row"), std::string::npos) << text;
}

// A picture can be found in two ways: by the full name under which it is packed, or by a short
// name that an atlas map lists. The five items below try both ways and the cases where they fail.
TEST_F(FixedOffersTest, TheContentCheckFindsAnItemWhosePictureNoScreenCanFind) {
    files::makeFolders(contentDir / "sprites");
    files::makeFolders(contentDir / "templates/UI/Atals");
    ASSERT_TRUE(
        files::writeAtomic(contentDir.path() + "/sprites/ui.atlas", "emoji icon/gem 💎\nemoji kit/pill ⬜\n"));
    // This map lists kit/pill, which makes the short name "pill" known. No map lists icon/gem, so
    // "gem" alone finds nothing although the picture is packed.
    ASSERT_TRUE(files::writeAtomic(
        contentDir.path() + "/templates/UI/Atals/Kit.xml",
        R"(<Object name="Kit"><AtlasMap mAtalsName="Kit" spriteList="kit/pill"/></Object>)"));
    packTable("items",
              "<ArrayOfItem>"
              "<Item><itemId>1</itemId><name>钻石</name><spriteName>icon/gem</spriteName></Item>"
              "<Item><itemId>2</itemId><name>金币</name><spriteName>pill</spriteName></Item>"
              "<Item><itemId>3</itemId><name>护盾</name><spriteName>icon/shield</spriteName></Item>"
              "<Item><itemId>4</itemId><name>双倍</name><spriteName>gem</spriteName></Item>"
              "<Item><itemId>5</itemId><name>无图</name></Item>"
              "</ArrayOfItem>");
    const std::string text = content::checkAll(contentDir.path()).text();
    // The space after the number keeps "item 1 " from matching a longer id.
    EXPECT_EQ(text.find("item 1 "), std::string::npos) << "packed, by its full name\n" << text;
    EXPECT_EQ(text.find("item 2 "), std::string::npos) << "listed, by its short name\n" << text;
    EXPECT_NE(text.find("item 3 (护盾) shows sprite icon/shield"), std::string::npos) << text;
    EXPECT_NE(text.find("item 4 (双倍) shows sprite gem"), std::string::npos) << "no map lists it\n" << text;
    EXPECT_NE(text.find("item 5 (无图) shows sprite"), std::string::npos) << "a row without a picture\n"
                                                                          << text;
}

}  // namespace
