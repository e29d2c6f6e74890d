// Sends one of the battle's message records to the referee.
#pragma once

#include "backend/protocol/BattleMessages.h"
#include "backend/protocol/OpCode.h"
#include "online/battle/PVPEventsModel.h"
#include "support/Json.h"

namespace torvik {

template <class Record>
void SendRecord(int opCode, const Record& record) {
    PVPEventsModel::SEND_MESSAGE.Raise(opCode, DumpJson(Json(record)));
}

}  // namespace torvik
