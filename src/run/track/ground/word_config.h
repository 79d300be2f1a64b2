// Fixed texts and resource paths of the run: the model paths take a number
// behind them (a role's id + 1, a rival's model number).
#pragma once

struct WordConfig {
    static constexpr const char* RESURRECTUI_UPGRADE_TIP = "人家需要更厉害的船啦！";
    static constexpr const char* RESURRECTUI_RESURRECT_TIP = "大英雄，快来救救我！";
    static constexpr const char* GAMERUNUI_BINGGANHE_SPRITENAME = "binggan";
    static constexpr const char* GAMERUNUI_HANBAO_SPRITENAME = "hanbao";
    static constexpr const char* GAMERUNUI_XUEGAO_SPRITENAME = "xuegao";
    static constexpr const char* PLAYER_MODEL_RESOURCE_PATH = "Players/Model/Player_";
    static constexpr const char* PET_MODEL_RESOURCE_PATH = "Players/Pets/Pet_";
    static constexpr const char* SKAKEBOARD_MODEL_RESOURCE_PATH = "Players/Skateboard/Skateboard_";
    static constexpr const char* DRIVER_MODEL_RESOURCE_PATH = "Players/Driver/Driver_";
    static constexpr const char* NPC_MODEL_RESOURCE_PATH = "Npc/Npc_";
    static constexpr const char* MODEL_LOAD_FAIL = "当前选择角色发生错误，使用默认角色进行游戏！";
};
