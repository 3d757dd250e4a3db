/*
 * Plays the games service on this machine: it signs in a local player, keeps achievement progress
 * and best scores in two SQLite tables and shows both as overlays in the current scene.
 * Authenticate sets signedIn_ and name_; the reports need the first and store their rows under the
 * second. Reports and LoadScores call back before they return, while the sign-in result waits on a
 * scene timer when there is a scene. The two screens collect their rows from the same tables and
 * leave the drawing to ShowOverlay.
 */
#include "services/LocalGamesService.h"

#include "deployment/GamesServiceIds.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/WidgetKit.h"
#include "services/Database.h"
#include "services/DatabaseError.h"
#include "services/Localization.h"
#include "services/ServiceLook.h"
#include "services/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace services {

namespace {

// Carries the delayed sign-in result on the scene's clock.
class SignInTimer final : public engine::Component {};

std::string Tr(std::string_view key) { return Localization::Instance().Get(key); }

// The same name gives the same number in every run, which keeps a player's avatar stable. Bytes
// are taken as unsigned, so that UTF-8 bytes above 127 are not sign-extended, and the product
// wraps at 32 bits.
std::uint32_t NameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// A label of that look placed in `parent`, showing `text`.
engine::Text* AddLabel(engine::GameObject& parent, std::string name, const std::string& text,
                       const engine::kit::TextLook& look, const engine::kit::Place& place) {
    engine::Text* label = engine::kit::Label(*engine::kit::Node(parent, std::move(name), place), look);
    label->SetText(text);
    return label;
}

// A full-screen overlay on the canvas, in the game's look: a backdrop that takes every click, a
// card with the gold accent and title, one raised line per row and a close button that removes the
// overlay. The card grows with the rows, centred on the canvas.
void ShowOverlay(const std::string& name, const std::string& title, const std::vector<std::string>& rows) {
    using engine::kit::kBottom;
    using engine::kit::kCentre;
    using engine::kit::kTop;
    constexpr float kWidth = 480.0f;
    constexpr float kRowPitch = 62.0f;
    constexpr float kRowsTop = 108.0f;  // below the accent and the title
    // The 68-high close button with 24 above and 24 below it.
    constexpr float kButtonArea = 116.0f;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        engine::Log::Warning("LocalGamesService: нет сцены, экран сервиса не показан");
        return;
    }
    engine::GameObject& canvas = scene->canvas();
    // Opening a screen again replaces the one still shown. An object already waiting to be
    // destroyed is left alone.
    if (engine::GameObject* old = canvas.Find(name); old && !old->destroyPending()) engine::Destroy(old);
    engine::GameObject* overlay = engine::kit::Fill(canvas, name);
    engine::kit::Block(*overlay, look::kBackdrop);

    // The card and its accent come first, so that the title, rows and button are drawn on them;
    // those stay children of the overlay itself, where scripts find them by name.
    const float height = kRowsTop + kRowPitch * static_cast<float>(rows.size()) + kButtonArea;
    // Positions are offsets from the canvas centre with y growing upwards. Three rows give a
    // height of 108 + 186 + 116 = 410, so the top edge is at 205 and the bottom at -205.
    const float top = height / 2.0f;  // the card's top edge, from the canvas centre
    engine::kit::Block(*engine::kit::Node(*overlay, "Card", {kCentre, {kWidth, height}, {0.0f, 0.0f}}), look::kCard,
                       24.0f);
    engine::kit::Block(*engine::kit::Node(*overlay, "Accent", {kCentre, {kWidth - 64.0f, 6.0f}, {0.0f, top - 3.0f}}),
                       look::kGold, 3.0f);
    AddLabel(*overlay, "Title", title, {30, look::kGold, true},
             {kCentre, {kWidth - 40.0f, 60.0f}, {0.0f, top - 56.0f}});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The half step gives the row's centre. With three rows the centres are 66, 4 and -58;
        // each box is 54 high, which leaves a gap of 8.
        const float y = top - kRowsTop - kRowPitch * (static_cast<float>(i) + 0.5f);
        engine::GameObject* row = engine::kit::Node(*overlay, "Row" + std::to_string(i) + "Back",
                                                    {kCentre, {kWidth - 40.0f, kRowPitch - 8.0f}, {0.0f, y}});
        engine::kit::Block(*row, look::kCardLight, 14.0f);
        // The text is a sibling of its box, not a child, and is made after it so that it is drawn
        // on top.
        AddLabel(*overlay, "Row" + std::to_string(i), rows[i], {21, look::kText},
                 {kCentre, {kWidth - 64.0f, kRowPitch - 8.0f}, {0.0f, y}});
    }

    engine::Ref<engine::GameObject> target(overlay);
    // The centre lies 24 + 34 above the card's bottom edge: half the button's height plus the
    // margin. With three rows that is -147.
    engine::Button* close = engine::kit::ButtonBlock(
        *overlay, "Close", {kCentre, {260.0f, 68.0f}, {0.0f, 24.0f + 34.0f - top}}, look::kBlue, 16.0f,
        [target] {
            // The handler keeps a Ref and tests it, since the overlay may already have been
            // removed by other means when the button acts.
            if (target) engine::Destroy(target.get());
        },
        engine::KeyRole::Cancel);
    AddLabel(close->gameObject(), "Label", Tr("GamesService.Close"), {26, engine::Color::White(), true},
             {kCentre, {260.0f, 68.0f}, {0.0f, 0.0f}});
}

}  // namespace

std::vector<LocalGamesService::Achievement> LocalGamesService::DefaultAchievements() {
    // Status 0 is where every life starts and no election reaches it, so its achievement is never
    // reported: the screen lists only the statuses a player can win.
    return {{deployment::kAchievementStatus1, "GamesService.Achievement1"},
            {deployment::kAchievementStatus2, "GamesService.Achievement2"},
            {deployment::kAchievementStatus3, "GamesService.Achievement3"},
            {deployment::kAchievementStatus4, "GamesService.Achievement4"}};
}

// The third value is lowerIsBetter: on the second board a smaller score wins, which changes both
// what ReportScore keeps and how LoadScores sorts.
std::vector<LocalGamesService::Board> LocalGamesService::DefaultBoards() {
    return {{deployment::kLeaderboardRich, "GamesService.BoardRich", false},
            {deployment::kLeaderboardSpeed, "GamesService.BoardSpeed", true}};
}

LocalGamesService::Options LocalGamesService::OptionsFromEnvironment() {
    Options options;
    if (const char* name = std::getenv("KARIERA_PLAYER_NAME")) options.playerName = name;
    // Only the exact text "fail" makes sign-ins fail; any other value turns failure off. An unset
    // variable leaves the default.
    if (const char* mode = std::getenv("KARIERA_GAMES_SIGNIN")) options.failSignIn = std::string_view(mode) == "fail";
    return options;
}

LocalGamesService::LocalGamesService(SettingsStore& store, Options options)
    : options_(std::move(options)), store_(store) {
    if (store.connected()) {
        // Both tables are made in one write, and tables_ says whether that worked. Each later use
        // of the database tests it first.
        tables_ = store_.Write("the games service's tables", [](Database& db) {
            // Progress is stored in hundredths, as an integer. The primary key is what the ON
            // CONFLICT clause of ReportProgress relies on to update a player's row instead of
            // adding another.
            db.Execute(
                "CREATE TABLE IF NOT EXISTS games_achievements(player TEXT NOT NULL, id TEXT NOT NULL, "
                "progress INTEGER NOT NULL, PRIMARY KEY(player, id))");
            db.Execute(
                "CREATE TABLE IF NOT EXISTS games_scores(player TEXT NOT NULL, board TEXT NOT NULL, "
                "score INTEGER NOT NULL, PRIMARY KEY(player, board))");
        });
        if (!tables_) engine::Log::Error("LocalGamesService: таблицы не созданы");
    } else {
        engine::Log::Error("LocalGamesService: хранилище настроек без базы данных, результаты не сохраняются");
    }
}

// A sign-in timer may still be pending in the scene. Its callback looks at this flag before it
// touches the service.
LocalGamesService::~LocalGamesService() { *alive_ = false; }

void LocalGamesService::Activate() { active_ = true; }

// The configured name wins, then the first of the three variables that is set and not empty, then
// a fixed name, so the result is never empty.
std::string LocalGamesService::ProfileName() const {
    if (!options_.playerName.empty()) return options_.playerName;
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "Player";
}

void LocalGamesService::Authenticate(std::function<void(bool)> done) {
    std::weak_ptr<bool> alive = alive_;
    auto finish = [this, alive, done = std::move(done)] {
        // The callback holds only a weak pointer, so `this` must not be used before this check. If
        // the service has gone, `done` is not called at all.
        const auto token = alive.lock();
        if (!token || !*token) return;
        signedIn_ = !options_.failSignIn;
        name_ = signedIn_ ? ProfileName() : std::string();
        if (!signedIn_) engine::Log::Warning("LocalGamesService: вход отклонён настройкой");
        if (done) done(signedIn_);
    };
    engine::Scene* scene = engine::Scene::Current();
    // Without a scene there is no clock to wait on, so `done` runs before Authenticate returns.
    if (!scene) {
        finish();
        return;
    }
    // A throwaway object carries the timer and is removed once the result has been delivered.
    engine::GameObject* holder = scene->CreateObject("GamesServiceSignIn");
    auto* timer = holder->AddComponent<SignInTimer>();
    engine::Ref<engine::GameObject> self(holder);
    timer->Invoke(
        [finish, self] {
            // `done` can run any code, including some that removes the holder, hence the test of
            // `self` afterwards.
            finish();
            if (self) engine::Destroy(self.get());
        },
        options_.signInDelay);
}

std::string LocalGamesService::userName() const { return signedIn_ ? name_ : std::string(); }

std::optional<GamesService::Avatar> LocalGamesService::userImage() const {
    if (!signedIn_) return std::nullopt;
    return MakeAvatar(name_);
}

// Draws a 5 by 5 pattern, mirrored left to right, whose cells and colour both come from the hash
// of the name. Equal names therefore give equal pictures, and nothing needs to be stored.
GamesService::Avatar LocalGamesService::MakeAvatar(const std::string& name) {
    constexpr int kSize = 64;
    constexpr int kCells = 5;
    const std::uint32_t h = NameHash(name);
    // Seven bits of the hash per channel give values from 64 to 191, which stay darker than the
    // pale background.
    const std::uint8_t fg[3] = {static_cast<std::uint8_t>(64 + (h & 0x7F)),
                                static_cast<std::uint8_t>(64 + ((h >> 7) & 0x7F)),
                                static_cast<std::uint8_t>(64 + ((h >> 14) & 0x7F))};
    const std::uint8_t bg[3] = {236, 239, 244};
    Avatar avatar;
    avatar.width = kSize;
    avatar.height = kSize;
    avatar.rgba.resize(static_cast<std::size_t>(kSize * kSize * 4));
    // 64 / 5 gives cells of 12 pixels; the 4 left over become a margin of 2 on each side.
    const int cell = kSize / kCells;
    const int margin = (kSize - cell * kCells) / 2;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int cx = (x - margin) / cell;
            const int cy = (y - margin) / cell;
            bool on = false;
            // Division truncates towards zero, so x = 0 gives (0 - 2) / 12 = 0 and would pass for
            // the first column; hence the test against the margin. On the far side x = 62 gives 5,
            // which is no column.
            if (x >= margin && y >= margin && cx < kCells && cy < kCells) {
                // Columns 3 and 4 reuse 1 and 0, so only 15 of the 25 cells are independent.
                const int column = cx < 3 ? cx : kCells - 1 - cx;  // mirrored left to right
                // The sum is taken modulo 32 before the shift. Column 0, row 0 uses bit 17 and
                // column 2, row 4 uses bit 31, so each of the 15 cells has its own bit.
                on = ((h >> (column * kCells + cy + 17) % 32) & 1u) != 0;
            }
            std::uint8_t* px = &avatar.rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
            const std::uint8_t* c = on ? fg : bg;
            px[0] = c[0];
            px[1] = c[1];
            px[2] = c[2];
            px[3] = 255;
        }
    }
    return avatar;
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double progress,
                                       std::function<void(bool)> done) {
    bool ok = false;
    // NaN and infinity are refused, because llround has no defined result for them.
    if (signedIn_ && tables_ && std::isfinite(progress)) {
        // The clamp keeps the product within 64 bits: 1e12 * 100 is 1e14. A progress of 12.5 is
        // stored as 1250.
        const auto hundredths = static_cast<std::int64_t>(std::llround(std::clamp(progress, -1e12, 1e12) * 100.0));
        ok = store_.Write("an achievement", [&](Database& db) {
            // In the update, plain `progress` is the stored value and `excluded.progress` the new
            // one. Progress therefore never falls: 40 reported after 60 leaves 60 and still counts
            // as success.
            db.Prepare(
                  "INSERT INTO games_achievements(player, id, progress) VALUES(?1, ?2, ?3) "
                  "ON CONFLICT(player, id) DO UPDATE SET progress = max(progress, excluded.progress)")
                .Bind(1, name_)
                .Bind(2, achievementId)
                .Bind(3, hundredths)
                .Run();
        });
    }
    if (done) done(ok);
}

// Gives 0 when there is no row, no table or a failed read, so callers cannot tell these cases
// apart.
double LocalGamesService::achievementProgress(const std::string& achievementId) const {
    double value = 0.0;
    if (!tables_) return value;
    (void)store_.Read("an achievement", [&](Database& db) {
        Statement& s = db.Prepare("SELECT progress FROM games_achievements WHERE player = ?1 AND id = ?2");
        s.Bind(1, name_).Bind(2, achievementId);
        value = s.Step() ? static_cast<double>(s.ColumnInt64(0)) / 100.0 : 0.0;
        s.Reset();
    });
    return value;
}

// The pointer leads into options_.boards and is valid only while that list is unchanged. Null
// means an id that is not configured.
const LocalGamesService::Board* LocalGamesService::FindBoard(const std::string& id) const noexcept {
    for (const Board& b : options_.boards) {
        if (b.id == id) return &b;
    }
    return nullptr;
}

void LocalGamesService::ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done) {
    bool ok = false;
    if (signedIn_ && tables_) {
        const Board* board = FindBoard(boardId);
        // A board that is not configured is still stored, with the higher score as the better one.
        const bool lower = board && board->lowerIsBetter;
        // The board keeps each player's best score; which end is best is the board's setting.
        const char* sql = lower ? "INSERT INTO games_scores(player, board, score) VALUES(?1, ?2, ?3) "
                                  "ON CONFLICT(player, board) DO UPDATE SET score = min(score, excluded.score)"
                                : "INSERT INTO games_scores(player, board, score) VALUES(?1, ?2, ?3) "
                                  "ON CONFLICT(player, board) DO UPDATE SET score = max(score, excluded.score)";
        // With 40 stored, a report of 35 becomes the score where lower is better and changes
        // nothing elsewhere. Either way `ok` is true if the write succeeded.
        ok = store_.Write("a score",
                          [&](Database& db) { db.Prepare(sql).Bind(1, name_).Bind(2, boardId).Bind(3, score).Run(); });
    }
    if (done) done(ok);
}

void LocalGamesService::LoadScores(const std::string& boardId, std::function<void(std::vector<Score>)> done) {
    std::vector<Score> scores;
    if (tables_) {
        const Board* board = FindBoard(boardId);
        // Equal scores are ordered by player name, so the list comes out the same each time.
        const char* sql = board && board->lowerIsBetter
                              ? "SELECT player, score FROM games_scores WHERE board = ?1 ORDER BY score ASC, player"
                              : "SELECT player, score FROM games_scores WHERE board = ?1 ORDER BY score DESC, player";
        const bool read = store_.Read("the scores", [&](Database& db) {
            Statement& s = db.Prepare(sql);
            s.Bind(1, boardId);
            while (s.Step()) scores.push_back({s.ColumnText(0), s.ColumnInt64(1)});
            s.Reset();
        });
        // Rows read before a failure are dropped, so no partial board is passed on.
        if (!read) scores.clear();
    }
    // Called even when nothing could be read, with an empty list. Signing in is not required.
    if (done) done(std::move(scores));
}

void LocalGamesService::ShowAchievementsUI() {
    std::vector<std::string> rows;
    if (!signedIn_) rows.push_back(Tr("GamesService.SignedOut"));
    for (const Achievement& a : options_.achievements) {
        // The table may hold values outside 0 to 100, since ReportProgress does not limit them to
        // that range.
        const double progress = std::clamp(achievementProgress(a.id), 0.0, 100.0);
        // The cast to int cuts the fraction off, so 99.99 is shown as 99 and an unfinished
        // achievement never reads 100.
        rows.push_back(progress >= 100.0 ? FormatPattern(Tr("GamesService.AchievementDone"), {Tr(a.titleKey)})
                                         : FormatPattern(Tr("GamesService.AchievementProgress"),
                                                         {Tr(a.titleKey), std::to_string(static_cast<int>(progress))}));
    }
    ShowOverlay("GamesServiceAchievements", Tr("GamesService.Achievements"), rows);
}

void LocalGamesService::ShowLeaderboardUI() {
    std::vector<std::string> rows;
    if (!signedIn_) rows.push_back(Tr("GamesService.SignedOut"));
    for (const Board& b : options_.boards) {
        rows.push_back(Tr(b.titleKey));
        // The lambda holds `rows` by reference. That works because LoadScores calls it before
        // returning; a delayed answer would arrive after the overlay was built and the vector was
        // gone.
        LoadScores(b.id, [&rows](std::vector<Score> scores) {
            if (scores.empty()) rows.push_back(Tr("GamesService.NoScores"));
            // Shows three scores at most. They arrive best first, so the index plus one is the
            // rank.
            for (std::size_t i = 0; i < scores.size() && i < 3; ++i) {
                rows.push_back(FormatPattern(Tr("GamesService.ScoreRow"), {std::to_string(i + 1), scores[i].player,
                                                                           std::to_string(scores[i].value)}));
            }
        });
    }
    ShowOverlay("GamesServiceLeaderboards", Tr("GamesService.Leaderboards"), rows);
}

}  // namespace services
