/*
 * Builds the advertising of a scene: full-screen posters and a banner for the local ad service,
 * and house ads with their own banner inside the scene's interface. The three public functions
 * meet in AddAds, which adds the service first, then the facade with its main and banner panels,
 * and last the house ads that hang under those panels. Posters come out of AddPoster hidden and
 * with an idle close button, and the caller connects that button to the service or to the house
 * ad. The parts find each other by child names such as "CloseAd" and "Disc", so those names are
 * part of the contract.
 */
#include "content/shop/Ads.h"

#include "content/modelling/Canvas.h"
#include "content/screens/Links.h"
#include "content/shop/ShopLook.h"
#include "engine/platform/LocalAdService.h"
#include "engine/ui/touch/KeyBinding.h"
#include "game/progression/ads/AdsController.h"
#include "game/progression/ads/OfflineAds.h"
#include "game/progression/products/FollowUs.h"

namespace Content {

namespace {

// Goes to the canvas of the service's posters. The house ads live inside the scene's own interface
// and do not use it.
constexpr int OverEverything = 1000;

/// What the city's own businesses have to say.
struct Poster {
    // Plain pointers to string literals, which live for the whole run, so a Poster can be
    // constexpr and be passed by address without owning its text.
    const char* Brand;
    const char* Slogan;
    Icon Emblem;
    // Shaded before it becomes a background, by 0.75 on full screens and 0.8 on banners, while the
    // emblem takes it unchanged.
    Color Ground;
};

constexpr Poster Taxis{"GULL CABS", "Not everyone can fly. We go anywhere on the island.", Icon::Car, Palette::Teal};
// Serves twice: third among the interstitials, and as the rewarded screen.
constexpr Poster Insurer{"CRATER & SONS", "Hero landed on your car? We have you covered.", Icon::Shield, Palette::Blue};
constexpr Poster Radio{"HARBOUR FM", "Turn it up. Drown out the sirens.", Icon::Music, Palette::Purple};
constexpr Poster Makers{"VARNOK CITY", "News from the island, straight from its makers.", Icon::Star, Palette::Orange};
constexpr Poster NoAds{"NO MORE ADS", "Enjoy the city in peace.", Icon::Crown, Palette::Green};

SpritePtr Sunburst() {
    // Drawn on the first call and then shared, since the static keeps the sprite for later
    // posters.
    static const SpritePtr sprite = [] {
        const Vec2 middle(50);
        Canvas canvas({384, 384}, {100, 100});
        // One slice is repeated twelve times around the middle. The ink fades from 0.35 at the
        // centre to nothing at radius 50, half of the 100-unit canvas, so the rays end without a
        // visible edge.
        canvas.Fill(Figures::Pie(middle, 50, 0, 15).RepeatedAround(12, middle),
                    Ink::Radial(middle, 50, Colors::White.WithAlpha(0.35f), Colors::White.WithAlpha(0)));
        return MakeSprite(canvas.Build(), "Sunburst");
    }();
    return sprite;
}

/// Hidden, and with a button "CloseAd" that does nothing yet.
SceneObject& AddPoster(SceneObject& parent, std::string name, const Poster& poster) {
    SceneObject& screen = Ui::Scrim(parent, std::move(name));
    screen.Get<Image>()->Tint = poster.Ground.Shaded(0.75f);
    screen.SetActive(false);
    // Rays, disc and emblem share the centre {0, 150} and go from 1700 to 380 to 240, so each is
    // added before the smaller one that sits on it.
    Ui::Picture(screen, "Rays", Ui::Centered({1700, 1700}, {0, 150}), Sunburst());
    Ui::Picture(screen, "Disc", Ui::Centered({380, 380}, {0, 150}), Skin::Disc());
    Ui::Picture(screen, "Emblem", Ui::Centered({240, 240}, {0, 150}), Icons::Plain(poster.Emblem), poster.Ground);
    Ui::Heading(screen, "Brand", Ui::Centered({1600, 170}, {0, -160}), poster.Brand, 140);
    Ui::Text(screen, "Slogan", Ui::Centered({1600, 70}, {0, -290}), poster.Slogan, 52);
    Ui::Text(screen, "Label", Ui::At(Anchor::TopLeft, {Ui::Margin, -Ui::Margin}, {300, 40}), "Advertisement", 28,
             Anchor::Left);
    Button& close =
        Ui::RoundButton(screen, "CloseAd", Ui::At(Anchor::TopRight, -Vec2(Ui::Margin), {120, 120}), Icon::Close);
    close.Object().Add<KeyButton>(std::vector<Key>{"Return", Keys::Escape});
    return screen;
}

// Takes a screen made by AddPoster: the button is looked up by the name given there and the
// results are dereferenced straight away.
Button& CloseButtonOf(const SceneObject& poster) {
    return *poster.Find("CloseAd")->Get<Button>();
}

SceneObject& AddServiceBanner(SceneObject& canvas) {
    SceneObject& banner =
        Ui::Plate(canvas, "Banner", Ui::At(Anchor::BottomLeft, {110, 14}, {900, 92}), Radio.Ground.Shaded(0.8f))
            .Object();
    banner.SetActive(false);
    Ui::Picture(banner, "Emblem", Ui::At(Anchor::Left, {22, 0}, {56, 56}), Icons::Plain(Radio.Emblem));
    // The two text boxes share the 900-wide plate without touching: the brand runs from 96 to 900
    // - 520 = 380, the slogan from 390 to 900 - 24 = 876.
    Ui::Heading(banner, "Brand", Ui::Fill({96, 0, 520, 0}), Radio.Brand, 42, Anchor::Left);
    Ui::Text(banner, "Slogan", Ui::Fill({390, 0, 24, 0}), Radio.Slogan, 30, Anchor::Right);
    return banner;
}

void AddService(Scene& scene) {
    SceneObject& root = scene.Add("Ads");
    SceneObject& canvas = AddCanvas(root, "AdsCanvas", OverEverything).Object();
    auto& service = root.Add<LocalAdService>();
    service.BannerPicture = AddServiceBanner(canvas);
    // Interstitials and the rewarded screen both close through the service's Close. The lambda
    // captures by reference, which is fine because it is used up before AddService returns.
    const auto addScreen = [&](std::string name, const Poster& poster) {
        SceneObject& screen = AddPoster(canvas, std::move(name), poster);
        CloseButtonOf(screen).Clicked.Subscribe(&service, &LocalAdService::Close);
        return Ref<SceneObject>(screen);
    };
    // The city's businesses take turns, so that the screen between two quests is not the same every time.
    for (const Poster* poster : {&Taxis, &Radio, &Insurer}) {
        // The number is taken before the push, so the list gives Interstitial1, Interstitial2 and
        // Interstitial3.
        const auto name = fmt::format("Interstitial{}", service.InterstitialScreens.size() + 1);
        service.InterstitialScreens.push_back(addScreen(name, *poster));
    }
    service.RewardedScreen = addScreen("Rewarded", Insurer);

    auto& controller = root.Add<AdsController>();
    controller.Service = service;
    // Off for every scene. The scene's own choice goes to the facade as ActiveOnAwake in AddAds.
    controller.InitialyEnableBanner = false;
    controller.bannerUnitIdAndroid = "local-banner";
    controller.fullscreenUnitIdAndroid = "local-interstitial";
    controller.rewardedUnitIdAndroid = "local-rewarded";
    root.Add<IAPController>();
}

SpritePtr HouseBannerPicture(float width) {
    const Vec2 size{width, 80};
    Canvas canvas(size, size);
    // Units equal pixels here. The box is 2 smaller than the canvas both ways, so a width of 720
    // gives a box of 718 by 78 with 1 unit free on each side.
    canvas.Fill(Figures::Box(size / 2.f, size - 2.f, 16), NoAds.Ground.Shaded(0.8f));
    canvas.Fill(Figures::Lettering(NoAds.Brand, size / 2.f, 32), Colors::White);
    return MakeSprite(canvas.Build(), "House banner");
}

void AddHouseBanner(SceneObject& strip) {
    // Both widths are drawn on the first call and reused when later scenes add their banner.
    static const SpritePtr wide = HouseBannerPicture(720), narrow = HouseBannerPicture(420);
    // Covers the left 45 percent of the strip, less 110 at the left and 16 above and below. A
    // strip 2000 wide gives 900 - 110 = 790.
    SceneObject& object =
        Ui::Picture(strip, "HouseBanner", Ui::Fill({110, 16, 0, 16}, {0, 0}, {0.45f, 1}), wide).Object();
    object.SetActive(false);
    auto& banner = object.Add<OfflineAdsBanner>();
    banner.Land = wide;
    banner.Port = narrow;
    object.Add<Button>().Clicked.Subscribe([] { IAPController::Buy(IAPController::Item::NoAds); });
}

// T needs CloseButton, CloseButtonClick and Click. The component sits on the poster screen itself,
// so Object() of the returned ad is that screen; AddHouseAds relies on this to add the price.
template <class T>
T& AddHouseAd(SceneObject& parent, std::string name, const Poster& poster) {
    SceneObject& screen = AddPoster(parent, std::move(name), poster);
    T& ad = screen.Add<T>();
    ad.CloseButton = CloseButtonOf(screen).Object();
    CloseButtonOf(screen).Clicked.Subscribe(&ad, &T::CloseButtonClick);
    // The disc behind the emblem becomes the button that follows the ad, apart from the one that
    // closes it.
    screen.Find("Disc")->Add<Button>().Clicked.Subscribe(&ad, &T::Click);
    return ad;
}

void AddHouseAds(SceneObject& main) {
    SceneObject& ads = Ui::Group(main, "HouseAds");
    AddHouseAd<ExternalLinkFullscreen>(ads, "Makers", Makers).ExternalLink = Links::HomePage;
    auto& noAds = AddHouseAd<InAppFullscreen>(ads, "NoAds", NoAds);
    noAds.PriceOutput = Ui::Heading(noAds.Object(), "Price", Ui::Centered({600, 70}, {0, -380}), "");
}

/// `main` fills the screen, and gives up a strip at the bottom while there is a banner.
void AddAds(Scene& scene, SceneObject& main, bool withBanner) {
    AddService(scene);
    auto& facade = scene.Add("AdsManager").Add<AdsManager>();
    facade.ActiveOnAwake = withBanner;
    facade.MainPanel = main.Get<Widget>();
    // With the pivot at the top, a change of height moves the lower edge and leaves the upper one
    // in place. The strip below has its pivot at the bottom and grows upwards to meet it.
    facade.MainPanel->SetPivot(Anchor::Top);
    // A sibling of the main panel, so `main` must have a parent. Both anchors lie on the bottom
    // edge, which gives the strip the full width and no height to begin with.
    facade.BannerPanel =
        Ui::Group(*main.Parent(), "BannerStrip", Ui::Fill({}, Anchor::BottomLeft, Anchor::BottomRight)).Get<Widget>();
    facade.BannerPanel->SetPivot(Anchor::Bottom);
    AddHouseBanner(facade.BannerPanel->Object());
    AddHouseAds(main);
}

void AddFollowUs(SceneObject& parent) {
    SceneObject& card =
        Ui::Panel(parent, "FollowUs", Ui::At(Anchor::BottomRight, {-Ui::Margin, Ui::Margin}, {450, 196}));
    // One missing address hides the whole card, because it has a button for both pages.
    card.SetActive(!Links::CommunityPage.empty() && !Links::NewsPage.empty());
    auto& follow = card.Add<FollowUs>();
    // The field names do not tell what they hold: VkPage carries the community page behind CHAT,
    // FBPage the news page behind NEWS.
    follow.VkPage = Links::CommunityPage;
    follow.FBPage = Links::NewsPage;
    follow.bonusText = Ui::Text(card, "Offer", Ui::At(Anchor::Top, {0, -18}, {406, 44}), "", 32);
    Ui::TextButton(card, "Community", Ui::At(Anchor::BottomLeft, {22, 22}, {196, 104}), "CHAT", Ui::Style::Normal,
                   Icon::Person)
        .Clicked.Subscribe(&follow, &FollowUs::openVkPage);
    Ui::TextButton(card, "News", Ui::At(Anchor::BottomRight, {-22, 22}, {196, 104}), "NEWS", Ui::Style::Normal,
                   Icon::Info)
        .Clicked.Subscribe(&follow, &FollowUs::openFBPage);
}

}

void AddMenuAds(Scene& scene) {
    SceneObject& main = *scene.Find("UI/Canvas/Main");
    AddFollowUs(main);
    AddAds(scene, main, true);
}

void AddWorldAds(Scene& scene) {
    // A new group stands in for the main panel, so the pivot change and the house ads do not touch
    // the overlay that holds the rest of the interface.
    AddAds(scene, Ui::Group(*scene.Find("UI/Overlay"), "AdArea"), false);
}

void AddBenchmarkAds(Scene& scene) {
    AddAds(scene, Ui::Group(*scene.Find("UI/Canvas"), "AdArea"), false);
}

}
