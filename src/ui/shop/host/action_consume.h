// The names of player actions in the action log; each text is its own name.
#pragma once

namespace ActionConsume {
inline constexpr const char* 点击_货币栏_金币加号 = "点击_货币栏_金币加号";
inline constexpr const char* 点击_货币栏_钻石加号 = "点击_货币栏_钻石加号";
inline constexpr const char* 点击_主界面_任务 = "点击_主界面_任务";
inline constexpr const char* 点击_主界面_报告 = "点击_主界面_报告";
inline constexpr const char* 点击_主界面_转盘 = "点击_主界面_转盘";
inline constexpr const char* 点击_主界面_商城 = "点击_主界面_商城";
inline constexpr const char* 点击_主界面_免费金币 = "点击_主界面_免费金币";
inline constexpr const char* 点击_主界面_在线奖励 = "点击_主界面_在线奖励";
inline constexpr const char* 点击_主界面_建造 = "点击_主界面_建造";
inline constexpr const char* 点击_主界面_宝箱 = "点击_主界面_宝箱";
inline constexpr const char* 点击_主界面_闯关 = "点击_主界面_闯关";
inline constexpr const char* 点击_主界面_角色 = "点击_主界面_角色";
}  // namespace ActionConsume
