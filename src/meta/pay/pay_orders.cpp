/*
 * Keeps pending money payments in the save as JSON text, one key per order, with a separate
 * counter for the next id. Opening takes an id and writes the order, finding reads it back and
 * checks it, and closing deletes its key. The list of open orders is rebuilt from the save's keys,
 * so there is no second index to keep in step. The finders live only in memory and have to be
 * registered again at each launch before a model can be found.
 */
#include "meta/pay/pay_orders.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/save_store.h"

using nlohmann::json;

namespace {

std::string keyOf(int id) { return std::string(PayOrders::kOrderPrefix) + std::to_string(id); }

// The names here must match those in `parse`. The reason and the position are stored as numbers,
// so renumbering those enums would change what saved orders mean.
std::string textOf(const PayOrder& o) {
    json j = {{"id", o.id},
              {"pay", o.price.id},
              {"coin", o.price.priceInCoin},
              {"diamond", o.price.priceInDiamond},
              {"fragmentId", o.price.buyInFragmentId},
              {"fragment", o.price.priceInFragment},
              {"money", o.price.priceInMoney},
              {"model", o.forModel},
              {"item", o.itemId},
              {"reason", static_cast<int>(o.reason)},
              {"toLevel", o.toLevel},
              {"count", o.count},
              {"pos", static_cast<int>(o.payPos)}};
    json goods = json::array();
    for (const DealGood& good : o.goods) goods.push_back({good.itemId, good.count, good.level});
    j["goods"] = goods;
    return j.dump();
}

std::optional<PayOrder> parse(const std::string& text) {
    // With `false` as the third argument, bad text gives a discarded value instead of an
    // exception, and the object test below turns it away.
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    try {
        PayOrder o;
        o.id = j.at("id").get<int>();
        o.price.id = j.at("pay").get<int>();
        o.price.priceInCoin = j.at("coin").get<int>();
        o.price.priceInDiamond = j.at("diamond").get<int>();
        o.price.buyInFragmentId = j.at("fragmentId").get<int>();
        o.price.priceInFragment = j.at("fragment").get<int>();
        o.price.priceInMoney = j.at("money").get<float>();
        o.forModel = j.at("model").get<bool>();
        o.itemId = j.at("item").get<int>();
        // Keeps the number within 0 to 3 before the cast; a stored 7 becomes 3.
        o.reason = static_cast<DealReason>(std::clamp(j.at("reason").get<int>(), 0, 3));
        o.toLevel = j.at("toLevel").get<int>();
        o.count = j.at("count").get<int>();
        o.payPos = static_cast<PayPosCustom>(j.at("pos").get<int>());
        // "goods" may be absent, while the fields above are required: `at` throws when one is
        // missing, and the catch turns that into no order.
        if (auto goods = j.find("goods"); goods != j.end()) {
            for (const json& good : goods->get<std::vector<json>>()) {
                const auto parts = good.get<std::vector<int>>();
                // One malformed good rejects the whole order, so it is not settled with part of
                // its goods.
                if (parts.size() != 3 || parts[1] < 0) return std::nullopt;
                o.goods.push_back({parts[0], parts[1], parts[2]});
            }
        }
        return o;
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

int PayOrders::open(PayOrder order) {
    SaveStore& save = SaveStore::current();
    // A missing counter, or one below 1, starts at 1, as `find` takes no lower id.
    const int id = std::max(1, save.getInt(kNextKey, 1));
    // The last id marks the end: no order may take an id another one had.
    if (id == std::numeric_limits<int>::max()) return 0;
    save.setInt(kNextKey, id + 1);
    order.id = id;
    save.setString(keyOf(id), textOf(order));
    return id;
}

std::optional<PayOrder> PayOrders::find(int id) {
    if (id < 1) return std::nullopt;
    SaveStore& save = SaveStore::current();
    const std::optional<std::string> text = save.text(keyOf(id));
    if (!text) return std::nullopt;
    std::optional<PayOrder> order = parse(*text);
    // The text must carry the id its key names: an order with id 8 stored under key 7 is reported
    // as damage and not returned.
    if (!order || order->id != id) {
        save.reportDamage(keyOf(id));
        return std::nullopt;
    }
    return order;
}

void PayOrders::close(int id) { SaveStore::current().deleteKey(keyOf(id)); }

std::vector<PayOrder> PayOrders::openOrders() {
    std::vector<int> ids;
    for (const std::string& key : SaveStore::current().keys()) {
        // The counter's own key, "PayOrders.next", does not pass this test, because it has an "s"
        // where the prefix has its dot.
        if (key.rfind(kOrderPrefix, 0) != 0) continue;
        const std::string number = key.substr(kOrderPrefix.size());
        int id = 0;
        const char* end = number.data() + number.size();
        // The whole rest of the key must be a number that fits an int; "12a" is skipped.
        if (auto [ptr, ec] = std::from_chars(number.data(), end, id);
            ec != std::errc() || ptr != end || id < 1)
            continue;
        ids.push_back(id);
    }
    // Sorted as numbers, since as text "10" would come before "2". Ids only grow, so this order is
    // also the order of age.
    std::sort(ids.begin(), ids.end());
    std::vector<PayOrder> orders;
    for (int id : ids)
        if (std::optional<PayOrder> order = find(id)) orders.push_back(*order);
    return orders;
}

void PayOrders::addFinder(Finder finder) {
    if (finder) finders_.push_back(std::move(finder));
}

// Finders are asked in the order they were added, and the first model found ends the search.
PayDataPtr PayOrders::findModel(int itemId, int payId) {
    for (const Finder& finder : finders_)
        if (PayDataPtr model = finder(itemId, payId)) return model;
    return nullptr;
}

void PayOrders::clearFinders() { finders_.clear(); }
