/*
 * Builds the arena shop from three parallel lists in GameStatic (item id, price, sold mark), which
 * the catalogue draws and the offer views read back. Opening the dialog recreates a view for each
 * entry, and draws new offers first if the stored ones don't fit the catalogue or a refresh was
 * requested. Each view is handed its goods, price and place in the lists. A purchase writes the
 * sold mark to that place, so the views can be destroyed without losing it. One index stands for
 * the same offer in all three lists, so they have to be replaced together and keep one entry per
 * shelf.
 */
#include "arena/lobby/ArenaDialog.h"
#include "core/ObjectUtils.h"
#include "core/Utils.h"
#include "engine/base/Random.h"
#include "engine/io/Localization.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/Clicks.h"
#include "frontend/rewards/Reward.h"
#include "state/GameStatic.h"

namespace qv {
namespace {

// Paid in diamonds, while the offers themselves cost PVPCoin.
constexpr int kRefreshPrice = 20;
// Bounds of the random factor on an article's price: one priced 50 is offered at about 40 to 60.
constexpr float kLowestMarkup = 0.8f;
constexpr float kHighestMarkup = 1.2f;
constexpr int kToastWidth = 480;

struct ShopArticle {
    static void Describe(Schema<ShopArticle>& schema)
    {
        schema.Required("goods", &ShopArticle::goods).Required("price", &ShopArticle::price);
    }

    Reward goods;
    // The price before the random factor. It has to be at least 2, because 2 × 0.8 still truncates
    // to 1, the lowest price that AreStoredOffersValid accepts.
    int price = 0;
};

/// What the shop can sell. Its present offers are part of the progress, in three lists of GameStatic.
struct ShopCatalogue {
    static void Describe(Schema<ShopCatalogue>& schema)
    {
        schema.Required("items", &ShopCatalogue::items).Required("shelves", &ShopCatalogue::shelves);
    }

    // Run before the lists are used as indices, since they come from saved progress and the
    // catalogue may have another size. With 30 items, ids 0 to 29 pass; with none, the upper bound
    // is -1 and no id does.
    bool AreStoredOffersValid() const
    {
        // Both bounds are inclusive. The length is compared too, because a list of fitting values
        // with one entry too few would still leave an offer without a price or a mark.
        const auto holds = [this](const std::vector<int>& list, int lowest, int highest) {
            return list.size() == shelves.size() &&
                   std::ranges::all_of(list, [=](int value) { return value >= lowest && value <= highest; });
        };
        return holds(GameStatic::arrItemShop, 0, static_cast<int>(items.size()) - 1) &&
               holds(GameStatic::arrPriceItemShop, 1, std::numeric_limits<int>::max()) &&
               holds(GameStatic::arrOutOf, 0, 1);
    }

    // Replaces all three lists in one go, so that no old price or sold mark stays with a new item.
    // Clearing isRefresh at the end lets the next opening keep these offers.
    void DrawOffers() const
    {
        GameStatic::arrItemShop.clear();
        // The integer Range leaves out its upper end, hence the + 1: a shelf of {4, 7} calls
        // Range(4, 8) and yields 4 to 7.
        for (const auto& [first, last] : shelves)
            GameStatic::arrItemShop.push_back(Random::Range(first, last + 1));
        GameStatic::arrPriceItemShop.clear();
        for (const int id : GameStatic::arrItemShop) {
            // The later cast drops the fraction, so 25 at a factor of 1.1 is 27.5 and sells for
            // 27.
            const float price = static_cast<float>(items.at(id).price) * Random::Range(kLowestMarkup, kHighestMarkup);
            GameStatic::arrPriceItemShop.push_back(static_cast<int>(price));
        }
        GameStatic::arrOutOf.assign(shelves.size(), 0);
        GameStatic::isRefresh = 0;
    }

    /// An item's id is its place here.
    std::vector<ShopArticle> items;
    /// For each offer, the first and the last id that it is drawn from.
    std::vector<std::array<int, 2>> shelves;
};

/// One offer, which can be bought once.
class ItemShopPVP final : public Component {
public:
    static void Describe(Schema<ItemShopPVP>& schema)
    {
        schema.Required("_avatar", &ItemShopPVP::_avatar)
            .Required("_valueTxt", &ItemShopPVP::_valueTxt)
            .Required("_outOfStock", &ItemShopPVP::_outOfStock)
            .Required("_bgItem", &ItemShopPVP::_bgItem)
            .Required("bgItem", &ItemShopPVP::bgItem)
            .Required("priceTxt", &ItemShopPVP::priceTxt)
            .Operation("BuyItem", &ItemShopPVP::BuyItem);
    }

    void SetItemShop(const Reward& offered, int price, size_t index)
    {
        goods = offered;
        _price = price;
        // IsSoldOut looks the offer up by this index, so it must be set before the next line asks.
        _index = index;
        _outOfStock->SetActive(IsSoldOut());
        _valueTxt->SetText("x" + std::to_string(goods.amount));
        // Adds a card without removing an earlier one, so this method is meant to run once on a
        // freshly created view.
        Instantiate(goods.Card().sceneObject, _avatar);
        // Decoration only, drawn again whenever the view is rebuilt. The list needs at least one
        // sprite.
        _bgItem->sprite = bgItem.at(Random::Range(0, static_cast<int>(bgItem.size())));
        priceTxt->SetText("(coin) " + std::to_string(price));
    }

private:
    bool IsSoldOut() const { return GameStatic::arrOutOf.at(_index) != 0; }

    // Nothing changes until both checks have passed. A balance equal to the price is enough: 100
    // coins buy an offer at 100 and leave 0. A second press finds the mark set and charges
    // nothing.
    void BuyItem()
    {
        PlayClick();
        if (IsSoldOut())
            return;
        if (GameStatic::PVPCoin < _price) {
            SoundManager::Play(Constant::SFX_ERROR);
            Utils::ShowToast(Localization::Get("arenaTooFewCoins"), kToastWidth);
            return;
        }
        GameStatic::PVPCoin -= _price;
        goods.Grant();
        GameStatic::arrOutOf.at(_index) = 1;
        _outOfStock->SetActive(true);
    }

    Ref<SceneObject> _avatar;
    Ref<Text> _valueTxt;
    Ref<SceneObject> _outOfStock;
    Ref<Image> _bgItem;
    std::vector<SpriteRef> bgItem;
    Ref<Text> priceTxt;

    Reward goods;
    int _price = 0;
    size_t _index = 0;
};

/// Sells souls, runes and potions for arena coins. Its offers stay until the player pays for new ones.
class DialogShopPVP final : public ArenaDialog {
public:
    static void Describe(Schema<DialogShopPVP>& schema)
    {
        schema.Base<ArenaDialog>()
            .Required("catalogue", &DialogShopPVP::catalogue)
            .Required("ShopItem", &DialogShopPVP::ShopItem)
            .Required("_contentPos", &DialogShopPVP::_contentPos)
            .Required("moneyPVPTxt", &DialogShopPVP::moneyPVPTxt)
            .Operation("RefreshItem", &DialogShopPVP::RefreshItem);
    }

    void OnEnable() override { MakeShopWithItem(); }
    // Polled, because the offer views spend the coins without telling this dialog.
    void OnUpdate() override { moneyPVPTxt->SetNumber(GameStatic::PVPCoin); }

private:
    void MakeShopWithItem()
    {
        DestroyChildren(*_contentPos);
        // A paid refresh has to force the draw, as the stored offers are normally still valid
        // then. DrawOffers resets the flag.
        if (GameStatic::isRefresh == 1 || !catalogue->AreStoredOffersValid())
            catalogue->DrawOffers();
        for (size_t i = 0; i < GameStatic::arrItemShop.size(); ++i) {
            const Ref<SceneObject> view = Instantiate(ShopItem, _contentPos);
            view->name = "Offer" + std::to_string(i + 1);
            view->GetComponent<ItemShopPVP>()->SetItemShop(catalogue->items.at(GameStatic::arrItemShop[i]).goods,
                                                           GameStatic::arrPriceItemShop[i], i);
        }
    }

    // Exactly 20 diamonds are enough and leave 0. With fewer, the flag and the offers stay as they
    // are.
    void RefreshItem()
    {
        if (GameStatic::Diamond() < kRefreshPrice) {
            SoundManager::Play(Constant::SFX_ERROR);
            return;
        }
        PlayClick();
        GameStatic::isRefresh = 1;
        MakeShopWithItem();
        GameStatic::SetDiamond(GameStatic::Diamond() - kRefreshPrice);
    }

    Asset<ShopCatalogue> catalogue;
    TemplateRef ShopItem;
    Ref<SceneObject> _contentPos;
    Ref<Text> moneyPVPTxt;
};

} // namespace

REGISTER_COMPONENT(ItemShopPVP);
REGISTER_COMPONENT(DialogShopPVP);

} // namespace qv
