/*
 * Checks the arena's data tables against each other and against what the game can show. Each rule
 * loads its tables through Content and reports to the ContentCheck it is given; the registrations
 * at the end enter the rules. The rules share no state, so their order does not matter.
 */
#include "dev/ContentCheck.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "frontend/rewards/Reward.h"

namespace qv {
namespace {

void BotNamesCanBeDrawn(ContentCheck& check)
{
    const Json& tables = Content::Load("data/arena/bot-names");
    for (const Json& country : Content::Load("data/arena/bots#countries").AsArray()) {
        const std::string& table = country.At("names").AsString();
        check.Expect(tables.Find(table) != nullptr, "bots of \"{}\" draw from \"{}\", which is not there",
                     country.At("code").AsString(), table);
    }
    check.Expect(tables.Find("nameGen") != nullptr, "there are no names that suit any bot");

    check.Inspect("ui/_widgets#title", [&](SceneObject& label) {
        const Ref<Text> text = label.GetComponent<Text>();
        // One label serves for all names: each is set as its text and then tested for letters that
        // its fonts cannot draw.
        for (const auto& [country, names] : tables.AsObject()) {
            for (const Json& name : names.AsArray()) {
                text->SetText(name.AsString());
                check.Expect(!text->LacksGlyph(), "the fonts lack a letter of the bot name \"{}\"", name.AsString());
            }
        }
    });
}

void ArenaBandsAreInOrder(ContentCheck& check)
{
    for (const char* table : {"data/arena/rank-rewards", "data/arena/bots#brackets"}) {
        const auto firstRank = [](const Json& band) { return band.At("from").AsInt(); };
        // Equal neighbours pass too: bands from 1, 11 and 51 are in order, 11 before 1 is not.
        check.Expect(std::ranges::is_sorted(Content::Load(table).AsArray(), {}, firstRank),
                     "{}: the best ranks must come first", table);
    }
}

void CoinShopSellsWhatExists(ContentCheck& check)
{
    const Json::Array& items = Content::Load("data/arena/shop#items").AsArray();
    // The card itself is not used; the point is that reading the goods and asking for their card
    // must succeed.
    for (const Json& item : items)
        check.Attempt("data/arena/shop", [&item] { Read<Reward>(item.At("goods")).Card(); });
    for (const auto& shelf : Read<std::vector<std::array<int, 2>>>(Content::Load("data/arena/shop#shelves"))) {
        // Both ends of a shelf are inclusive. With 6 items, 0 to 5 passes, while 0 to 6 and 4 to 3
        // fail.
        check.Expect(shelf[0] >= 0 && shelf[0] <= shelf[1] && shelf[1] < std::ssize(items),
                     "data/arena/shop: there are no items {} to {}", shelf[0], shelf[1]);
    }
}

} // namespace

REGISTER_CONTENT_RULE(BotNamesCanBeDrawn);
REGISTER_CONTENT_RULE(ArenaBandsAreInOrder);
REGISTER_CONTENT_RULE(CoinShopSellsWhatExists);

} // namespace qv
