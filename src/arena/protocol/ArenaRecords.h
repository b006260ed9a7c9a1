#pragma once

#include "state/Records.h"

#include <vector>

// The JSON records of the game server; engine/io/Record.h reads and writes them.

namespace qv {

/// A member of an arena team.
struct HeroFormation {
    int m_ID = 0;

    static void Members(auto& self, auto member) { member("m_ID", self.m_ID); }
};

using SoldierFormation = HeroFormation;

/// An arena team.
struct TeamFormation {
    std::vector<HeroFormation> heroFormation;
    std::vector<SoldierFormation> soldierFormation;

    static void Members(auto& self, auto member)
    {
        member("heroFormation", self.heroFormation);
        member("soldierFormation", self.soldierFormation);
    }
};

/// A player's units as opponents meet them. One from the server may hold any number of records, with any values.
struct UserSavePVPData {
    /// This player's own.
    static UserSavePVPData Capture();

    std::vector<qv::HeroPrefs> HeroPrefs;
    std::vector<qv::SoldierPrefs> SoldierPrefs;
    std::vector<qv::SkillPrefs> SkillPrefs;
    std::vector<qv::ItemBagPrefs> ItemBagPrefs;
    std::vector<qv::SeedPrefs> SeedPrefs;

    static void Members(auto& self, auto member)
    {
        member("HeroPrefs", self.HeroPrefs);
        member("SoldierPrefs", self.SoldierPrefs);
        member("SkillPrefs", self.SkillPrefs);
        member("ItemBagPrefs", self.ItemBagPrefs);
        member("SeedPrefs", self.SeedPrefs);
    }
};

/// An arena player. The server writes every value as a text.
struct PlayerInfomation {
    // The texts as what they stand for; zero or empty for one that does not parse.
    int Rank() const;
    int Power() const;
    int Energy() const;
    int RankReward() const;
    bool IsRewardWaiting() const;
    TeamFormation Team() const;
    UserSavePVPData Units() const;

    std::string id;
    /// 1 is the best.
    std::string rank;
    /// A credential; the server leaves it empty in other players' records.
    std::string idUser;
    std::string name;
    std::string avatar;
    /// Two letters.
    std::string country;
    std::string power;
    /// A UserSavePVPData document.
    std::string infoPlayer;
    /// A TeamFormation document.
    std::string teamFormation;
    std::string pvpHistory;
    /// The rank that earned the daily reward; empty or "0" for none.
    std::string rankReward;
    /// "1" while that reward waits.
    std::string isReward;
    std::string timeZone;
    std::string competitor;
    /// The attacks left.
    std::string energy;
    /// "1" for a bot.
    std::string isBoss;
    std::string isBlock;
    std::string version;

    static void Members(auto& self, auto member)
    {
        member("id", self.id);
        member("rank", self.rank);
        member("idUser", self.idUser);
        member("name", self.name);
        member("avatar", self.avatar);
        member("country", self.country);
        member("power", self.power);
        member("infoPlayer", self.infoPlayer);
        member("teamFormation", self.teamFormation);
        member("pvpHistory", self.pvpHistory);
        member("rankReward", self.rankReward);
        member("isReward", self.isReward);
        member("timeZone", self.timeZone);
        member("competitor", self.competitor);
        member("energy", self.energy);
        member("isBoss", self.isBoss);
        member("isBlock", self.isBlock);
        member("version", self.version);
    }
};

/// A team as it fought: the heroes' ids, then the soldiers', and their levels in the same order.
struct PVPFormationHistory {
    std::vector<std::string> idSoldier;
    std::vector<int> levelSoldier;

    static void Members(auto& self, auto member)
    {
        member("idSoldier", self.idSoldier);
        member("levelSoldier", self.levelSoldier);
    }
};

/// One battle, as the owner of the history saw it; the "Comperit" is the other side.
struct PVPHistory {
    int idBattle = 0;
    int rankUser = 0;
    std::string avatarComperit;
    std::string nameComperit;
    int rankComperit = 0;
    std::string powerComperit;
    std::string countryComperit;
    /// 1 won, -1 lost.
    int victory = 0;
    /// 1 attacked, -1 was attacked.
    int isAttack = 0;
    PVPFormationHistory myTeam;
    PVPFormationHistory yourTeam;

    static void Members(auto& self, auto member)
    {
        member("idBattle", self.idBattle);
        member("rankUser", self.rankUser);
        member("avatarComperit", self.avatarComperit);
        member("nameComperit", self.nameComperit);
        member("rankComperit", self.rankComperit);
        member("powerComperit", self.powerComperit);
        member("countryComperit", self.countryComperit);
        member("victory", self.victory);
        member("isAttack", self.isAttack);
        member("myTeam", self.myTeam);
        member("yourTeam", self.yourTeam);
    }
};

/// A player's battles, the oldest first.
struct PlayerHistory {
    std::vector<qv::PVPHistory> PVPHistory;

    static void Members(auto& self, auto member) { member("PVPHistory", self.PVPHistory); }
};

/// The best players, in order.
struct TopRank {
    std::vector<PlayerInfomation> topRank;

    static void Members(auto& self, auto member) { member("topRank", self.topRank); }
};

/// Where the geo service places the player.
struct TimeLocalPVP {
    std::string ip;
    std::string country_code;
    std::string country_name;
    std::string region_code;
    std::string region_name;
    std::string city;
    std::string zip_code;
    std::string time_zone;
    std::string latitude;
    std::string longitude;
    std::string metro_code;

    static void Members(auto& self, auto member)
    {
        member("ip", self.ip);
        member("country_code", self.country_code);
        member("country_name", self.country_name);
        member("region_code", self.region_code);
        member("region_name", self.region_name);
        member("city", self.city);
        member("zip_code", self.zip_code);
        member("time_zone", self.time_zone);
        member("latitude", self.latitude);
        member("longitude", self.longitude);
        member("metro_code", self.metro_code);
    }
};

/// Whether the arena is open, and to which version of the game.
struct VersionPVP {
    std::string IOSVersion;
    std::string AndroidVersion;
    int isOpen = 0;
    /// Shown while it is closed.
    std::string Message;

    static void Members(auto& self, auto member)
    {
        member("IOSVersion", self.IOSVersion);
        member("AndroidVersion", self.AndroidVersion);
        member("isOpen", self.isOpen);
        member("Message", self.Message);
    }
};

/// The attacks that a player has each day, and after a refill.
inline constexpr int kFullEnergy = 5;

/// What a player or a bot enters the arena with.
struct ArenaRegistration {
    std::string idUser;
    std::string name;
    std::string avatar;
    std::string country;
    int power = 0;
    UserSavePVPData infoPlayer;
    TeamFormation teamFormation;
    std::string timeZone;
    bool isBot = false;
};

} // namespace qv
