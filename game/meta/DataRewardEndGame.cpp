/*
 * Loads the reward track from kPath and registers its type.
 */
#include "game/meta/DataRewardEndGame.h"

#include "engine/serialize/Asset.h"

DataRewardEndGame* DataRewardEndGame::Get() { return eng::Asset<DataRewardEndGame>::Load(kPath).get(); }

ENG_REGISTER(DataRewardEndGame);
