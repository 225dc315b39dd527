// Project operations of the levelled data-flow diagram: look-ups, process numbering, connecting
// and disconnecting flows with their levelling copies, and the deletions.
#pragma once

#include <string>
#include <vector>

#include "core/project/projekt.h"

namespace dravelin {

// An object a flow end can be attached to: kind 1 process, 2 terminator, 3 data store; a null
// object stands for a loose end.
struct FlowEnd {
  uint8_t kind = kEndLoose;
  TBase* object = nullptr;
};
inline FlowEnd EndOf(TProces& x) {
  return {kEndProcess, &x};
}
inline FlowEnd EndOf(TTerminator& t) {
  return {kEndTerminator, &t};
}
inline FlowEnd EndOf(TDataStore& d) {
  return {kEndDataStore, &d};
}

// The object of that end kind (1 process, 2 terminator, 3 data store) and ID; a loose end when
// the model has no such object.
FlowEnd ResolveFlowEnd(const TProjekt& p, uint8_t kind, int32_t id);
// The end is a process drawn as itself, not a copy of a process of another level.
bool IsMasterProcess(FlowEnd end);

// The master of a chain of copies (following MASTERID until it is 0); the object itself when it
// is a master; nullptr when the chain names a missing object.
TProces* MasterOf(const TProjekt& p, TProces& x);
TTerminator* MasterOf(const TProjekt& p, TTerminator& t);
TDataStore* MasterOf(const TProjekt& p, TDataStore& d);
TDataFlow* MasterOf(const TProjekt& p, TDataFlow& f);
// The object at one end of a flow; a loose end (or a missing object) gives a null object.
FlowEnd SourceOf(const TProjekt& p, const TDataFlow& f);
FlowEnd TargetOf(const TProjekt& p, const TDataFlow& f);

// The first process (kind 1), terminator (2) or data store (3) in list order whose MASTERID is
// master_or_own and whose level is level; nullptr when there is none.
TBase* FindObjectCopy(const TProjekt& p, int32_t master_or_own, uint8_t kind, int32_t level);
// The process (when include_self) followed by every master process below it, depth first in
// list order.
std::vector<TProces*> CollectSubprocesses(const TProjekt& p, TProces& process, bool include_self);

// The most levels a process number shows.
inline constexpr int kMaxProcessLevels = 64;
// NUMBERPROC of the process preceded by those of its ancestors, each followed by ".": "2.1.3"
// (at most kMaxProcessLevels numbers).
std::string ProcessNumberText(const TProjekt& p, const TProces& process);
// 1 + the largest NUMBERPROC of the master processes on the level (1 when there is none).
int32_t NextProcessNumber(const TProjekt& p, int32_t level);
// Numbers the master processes of every level 1, 2, 3, … in list order and refreshes their
// ProcessNumber.
void NumberProcesses(TProjekt& p);

// Appends a new flow on the level and places the levelling copies for its two ends; the caller
// then sets the flow's ends. The project becomes modified.
TDataFlow* AddDataFlow(TProjekt& p, FlowEnd source, FlowEnd target, int32_t level);
// Connects the loose source end (or else the target end) of the flow to the object and places
// the levelling copies. Refused (false, nothing changes) for a process copy, for the object at
// the other end, when both ends are connected, and unless the object or the other end is a
// master process. A decomposed process whose other end is still loose gets its copy when that
// end is connected.
bool ConnectFlow(TProjekt& p, TDataFlow& flow, FlowEnd object);
// Places a copy of the flow in the decomposition of each end that is a process described by a
// decomposition; when only one end was just connected (connected_source / connected_target),
// the other end's process gets a copy only when it is a master.
void PropagateFlow(TProjekt& p, TDataFlow& flow, bool connected_source, bool connected_target);
// Makes one end of the flow loose after removing the levelling copies that depend on it; false
// (nothing changes) when the end may not be disconnected.
bool DisconnectFlowEnd(TProjekt& p, TDataFlow& flow, bool source_end);
// Destroys every flow other than flow itself drawn in the process's decomposition or below whose
// MASTERID is the flow's master-or-own identifier.
void DeleteFlowCopiesBelow(TProjekt& p, TProces& process, const TDataFlow& flow);
// Destroys every process copy drawn in the process's decomposition or below whose master is
// master_id.
void DeleteProcessCopiesBelow(TProjekt& p, TProces& process, int32_t master_id);
// PropagateFlow again for every flow attached to the process.
void RepropagateProcessFlows(TProjekt& p, TProces& process);

// Destroys the flow's master and every copy of it, and the process copies at their ends.
void DeleteDataFlow(TProjekt& p, const TDataFlow& flow);
// Destroys the terminator's (data store's) master and every copy with the flows attached to them.
void DeleteTerminator(TProjekt& p, const TTerminator& terminator);
void DeleteDataStore(TProjekt& p, const TDataStore& store);
// Destroys just that object; refused with an information box while a flow is attached.
bool RemoveTerminator(TProjekt& p, int32_t id);
bool RemoveDataStore(TProjekt& p, int32_t id);
// Empties the process's decomposition (every level below it with its flows, terminators, data
// stores and processes); with_flows also deletes the flows attached to it and the process.
void DeleteProcess(TProjekt& p, const TProces& process, bool with_flows);

}  // namespace dravelin
