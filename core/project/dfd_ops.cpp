/*
 * Keeps a levelled data-flow diagram consistent while it is edited. The inside of a process is a
 * level identified by the process's ID, and an object drawn again on another level is a copy whose
 * MASTERID names its master. Connecting a flow places a copy of it inside the decomposed processes
 * at its ends, one end tied to a copy of the outer object and the other left loose; disconnecting
 * and deleting take such copies away again. Flows store their ends as kind and ID, so the
 * deletions remove flows before the objects those flows name.
 */
#include "core/project/dfd_ops.h"

#include <unordered_map>
#include <unordered_set>

#include "core/platform/dialogs.h"
#include "core/platform/random.h"

namespace dravelin {

namespace {

// Takes a single step up, without looking anything up, so it also works when the master is
// missing. New copies store this ID, which keeps chains one step long when they start from a
// master.
template <class T>
int32_t MasterOrOwn(const T& o) {
  return o.MASTERID != 0 ? o.MASTERID : o.ID;
}

// Follows MASTERID; a damaged file may hold a cycle, so no walk is longer than the list.
template <class T, class List>
T* MasterIn(const List& list, T& x) {
  T* cur = &x;
  // A cycle leaves the loop with MASTERID still set, and a missing master leaves it with null; the
  // return below turns both into nullptr.
  for (int steps = 0; cur && cur->MASTERID != 0 && steps <= list.Count(); ++steps)
    cur = list.FindById(cur->MASTERID);
  return cur && cur->MASTERID == 0 ? cur : nullptr;
}

// The fields every kind of flow end shares.
struct EndFields {
  int32_t* level = nullptr;
  int32_t* master = nullptr;
  TPoint* pos = nullptr;
};

// The end must hold an object: the pointers lead into it and are written through by CopyOnLevel. A
// kind other than process or terminator is taken as a data store.
EndFields FieldsOf(FlowEnd e) {
  switch (e.kind) {
    case kEndProcess: {
      auto* x = static_cast<TProces*>(e.object);
      return {&x->PROCESSPARENT, &x->MASTERID, &x->POS};
    }
    case kEndTerminator: {
      auto* t = static_cast<TTerminator*>(e.object);
      return {&t->PROCESSPARENT, &t->MASTERID, &t->POS};
    }
    default: {
      auto* d = static_cast<TDataStore*>(e.object);
      return {&d->PROCESSPARENT, &d->MASTERID, &d->POS};
    }
  }
}

// Gives null for a loose end as well as for other kinds, so the tests built on it need no separate
// check of the object.
TProces* ProcessOf(FlowEnd e) {
  return e.kind == kEndProcess ? static_cast<TProces*>(e.object) : nullptr;
}

}  // namespace

FlowEnd ResolveFlowEnd(const TProjekt& p, uint8_t kind, int32_t id) {
  TBase* object = nullptr;
  switch (kind) {
    case kEndProcess:
      object = p.Processes.FindById(id);
      break;
    case kEndTerminator:
      object = p.Terminators.FindById(id);
      break;
    case kEndDataStore:
      object = p.DataStores.FindById(id);
      break;
    default:
      break;
  }
  // An ID that no longer exists gives the same value as a loose end, kind included, so callers
  // need to test only the object.
  return object ? FlowEnd{kind, object} : FlowEnd{};
}

bool IsMasterProcess(FlowEnd e) {
  const TProces* x = ProcessOf(e);
  return x && x->MASTERID == 0;
}

namespace {

// A process counts as decomposed when LMINISPEC is false, even if nothing has been drawn inside it
// yet.
bool IsDecomposedProcess(FlowEnd e) {
  const TProces* x = ProcessOf(e);
  return x && !x->LMINISPEC;
}
bool IsStoreOrTerminator(FlowEnd e) {
  return e.object && (e.kind == kEndTerminator || e.kind == kEndDataStore);
}
// Kind and ID are compared together because processes, terminators and data stores are kept in
// separate lists.
bool IsAttachedTo(const TDataFlow& f, uint8_t kind, int32_t id) {
  return (f.FromKind == kind && f.FromId == id) || (f.ToKind == kind && f.ToId == id);
}

// Where a loose end is drawn: each coordinate in 20..219.
TPoint RandomEndPoint() {
  // A braced list is evaluated from left to right, so the first coordinate takes the first random
  // number.
  return {GlobalRandom().NextInt(200) + 20, GlobalRandom().NextInt(200) + 20};
}

// The process's own ID is part of the set, because that ID is the level of its direct contents.
// Process copies add no level.
std::unordered_set<int32_t> LevelsBelow(const TProjekt& p, TProces& process) {
  std::unordered_set<int32_t> levels;
  for (const TProces* x : CollectSubprocesses(p, process, true)) levels.insert(x->ID);
  return levels;
}

// The copy of the outer object on the level: a terminator or data store copy already there is
// reused; a process copy is always new.
FlowEnd CopyOnLevel(TProjekt& p, FlowEnd outer, int32_t level) {
  const EndFields of = FieldsOf(outer);
  // When the outer object is itself a copy, the new one is linked to the same master instead of to
  // that copy. Copying terminator 9 with MASTERID 4 gives an object with MASTERID 4.
  const int32_t master = *of.master != 0 ? *of.master : outer.object->ID;
  if (outer.kind != kEndProcess)
    if (TBase* copy = FindObjectCopy(p, master, outer.kind, level)) return {outer.kind, copy};
  FlowEnd copy{outer.kind, nullptr};
  switch (outer.kind) {
    case kEndProcess:
      copy.object = p.Processes.AddNew();
      break;
    case kEndTerminator:
      copy.object = p.Terminators.AddNew();
      break;
    default:
      copy.object = p.DataStores.AddNew();
      break;
  }
  const EndFields to = FieldsOf(copy);
  *to.master = master;
  *to.level = level;
  *to.pos = *of.pos;
  return copy;
}

// A copy of the flow in the decomposition of level, attached at one end to the copy of the outer
// object there and loose at the other. Nothing when the level has a copy of the flow already, or
// when the outer end is still loose (the copy is placed once that end is connected).
void PlaceFlowCopy(TProjekt& p, FlowEnd outer, TProces& level, bool connect_source,
                   const TDataFlow& flow) {
  const int32_t master = MasterOrOwn(flow);
  // This check makes placing repeatable: RepropagateProcessFlows may run over flows that already
  // have their copies without doubling them.
  for (const TDataFlow& f : p.DataFlows)
    if (f.PROCESSPARENT == level.ID && f.MASTERID == master) return;
  if (!outer.object) return;
  TDataFlow* copy = p.DataFlows.AddNew();
  copy->PROCESSPARENT = level.ID;
  copy->MASTERID = master;
  // Comes after the tests above, so a refused placement leaves no stray object on the level.
  const FlowEnd end = CopyOnLevel(p, outer, level.ID);
  if (connect_source) {
    copy->FromKind = end.kind;
    copy->FromId = end.object->ID;
    copy->ToPoint = RandomEndPoint();
  } else {
    copy->ToKind = end.kind;
    copy->ToId = end.object->ID;
    copy->FromPoint = RandomEndPoint();
  }
}

}  // namespace

TProces* MasterOf(const TProjekt& p, TProces& x) {
  return MasterIn(p.Processes, x);
}
TTerminator* MasterOf(const TProjekt& p, TTerminator& t) {
  return MasterIn(p.Terminators, t);
}
TDataStore* MasterOf(const TProjekt& p, TDataStore& d) {
  return MasterIn(p.DataStores, d);
}
TDataFlow* MasterOf(const TProjekt& p, TDataFlow& f) {
  return MasterIn(p.DataFlows, f);
}

FlowEnd SourceOf(const TProjekt& p, const TDataFlow& f) {
  return ResolveFlowEnd(p, f.FromKind, f.FromId);
}
FlowEnd TargetOf(const TProjekt& p, const TDataFlow& f) {
  return ResolveFlowEnd(p, f.ToKind, f.ToId);
}

// Compares MASTERID directly and follows no chain, so the master itself is not found, even on its
// own level.
TBase* FindObjectCopy(const TProjekt& p, int32_t master_or_own, uint8_t kind, int32_t level) {
  auto find = [&](const auto& list) -> TBase* {
    for (auto& o : list)
      if (o.MASTERID == master_or_own && o.PROCESSPARENT == level) return &o;
    return nullptr;
  };
  switch (kind) {
    case kEndProcess:
      return find(p.Processes);
    case kEndTerminator:
      return find(p.Terminators);
    case kEndDataStore:
      return find(p.DataStores);
    default:
      return nullptr;
  }
}

std::vector<TProces*> CollectSubprocesses(const TProjekt& p, TProces& process, bool include_self) {
  // Grouping the masters by level once spares a search of the whole list for each process visited.
  std::unordered_map<int32_t, std::vector<TProces*>> masters;
  for (TProces& x : p.Processes)
    if (x.MASTERID == 0) masters[x.PROCESSPARENT].push_back(&x);
  std::vector<TProces*> out;
  if (include_self) out.push_back(&process);
  // Starts with the process itself, so a damaged nesting that leads back to it neither lists it
  // twice nor loops.
  std::unordered_set<int32_t> seen = {process.ID};
  struct Step {
    int32_t level;
    size_t next;
  };
  std::vector<Step> stack = {{process.ID, 0}};
  while (!stack.empty()) {
    Step& step = stack.back();
    auto it = masters.find(step.level);
    if (it == masters.end() || step.next >= it->second.size()) {
      stack.pop_back();
      continue;
    }
    // The position is advanced before the push below, which may move the stack's storage and leave
    // step dangling. If 1 holds 2 and 3, and 2 holds 4, the order is 2, 4, 3.
    TProces* child = it->second[step.next++];
    if (!seen.insert(child->ID).second) continue;
    out.push_back(child);
    stack.push_back({child->ID, 0});
  }
  return out;
}

std::string ProcessNumberText(const TProjekt& p, const TProces& process) {
  std::string text = std::to_string(process.NUMBERPROC);
  const TProces* cur = &process;
  // a damaged file may nest processes absurdly deep or in a cycle: the number shows at most
  // kMaxProcessLevels levels, so the numbers of a whole model never grow quadratically
  for (int steps = 1; steps < kMaxProcessLevels; ++steps) {
    // Level 0 is the top and has no process; a parent ID that is not found ends the number in the
    // same way.
    cur = cur->PROCESSPARENT != 0 ? p.Processes.FindById(cur->PROCESSPARENT) : nullptr;
    if (!cur) break;
    text = std::to_string(cur->NUMBERPROC) + "." + text;
  }
  return text;
}

// Gaps are not filled: numbers 1, 2 and 5 on a level give 6.
int32_t NextProcessNumber(const TProjekt& p, int32_t level) {
  int32_t largest = 0;
  for (const TProces& x : p.Processes)
    if (x.MASTERID == 0 && x.PROCESSPARENT == level && x.NUMBERPROC > largest)
      largest = x.NUMBERPROC;
  return largest + 1;
}

void NumberProcesses(TProjekt& p) {
  std::unordered_map<int32_t, int32_t> next;  // level → last number given
  for (TProces& x : p.Processes) {
    if (x.MASTERID != 0) continue;
    // the levels numbered are the top level and the levels of existing processes
    if (x.PROCESSPARENT != 0 && !p.Processes.FindById(x.PROCESSPARENT)) continue;
    // A level seen for the first time starts from 0, so its first process gets 1.
    x.NUMBERPROC = ++next[x.PROCESSPARENT];
  }
  // Needs a second pass because the text contains the ancestors' numbers, and an ancestor may
  // stand later in the list than its descendants. Masters skipped above for a missing parent keep
  // their number but still get their text refreshed.
  for (TProces& x : p.Processes)
    if (x.MASTERID == 0) x.ProcessNumber = ProcessNumberText(p, x);
}

TDataFlow* AddDataFlow(TProjekt& p, FlowEnd source, FlowEnd target, int32_t level) {
  TDataFlow* flow = p.DataFlows.AddNew();
  flow->PROCESSPARENT = level;
  // Inside the source process the flow leads outwards, so the copy is tied at its target end and
  // its source is loose; for a decomposed target it is the reverse. The ends come from the
  // arguments because the flow's own are not set yet.
  if (IsDecomposedProcess(source)) PlaceFlowCopy(p, target, *ProcessOf(source), false, *flow);
  if (IsDecomposedProcess(target)) PlaceFlowCopy(p, source, *ProcessOf(target), true, *flow);
  p.SetModified(true);
  return flow;
}

bool ConnectFlow(TProjekt& p, TDataFlow& flow, FlowEnd object) {
  if (!object.object) return false;
  // With both ends loose the source is filled first.
  const bool source_loose = flow.FromKind == kEndLoose;
  if (!source_loose && flow.ToKind != kEndLoose) return false;  // both ends connected
  const TProces* x = ProcessOf(object);
  if (x && x->MASTERID != 0) return false;  // a process copy
  const FlowEnd other = source_loose ? TargetOf(p, flow) : SourceOf(p, flow);
  if (other.kind == object.kind && other.object == object.object) return false;
  // A loose other end is not a master process, so the first object connected to a wholly loose
  // flow has to be one. A store or terminator can only follow as the second end.
  if (!IsMasterProcess(object) && !IsMasterProcess(other)) return false;
  if (source_loose) {
    flow.FromKind = object.kind;
    flow.FromId = object.object->ID;
    flow.FromPoint = {};
  } else {
    flow.ToKind = object.kind;
    flow.ToId = object.object->ID;
    flow.ToPoint = {};
  }
  // Must come after the end is stored, since PropagateFlow reads both ends from the flow.
  PropagateFlow(p, flow, source_loose, !source_loose);
  p.SetModified(true);
  return true;
}

// With both flags set, or neither, each decomposed end is served, process copies included. With
// just one set, a process copy at the other end gets nothing. An end that is still loose places no
// copy, as PlaceFlowCopy returns early.
void PropagateFlow(TProjekt& p, TDataFlow& flow, bool connected_source, bool connected_target) {
  const FlowEnd source = SourceOf(p, flow);
  const FlowEnd target = TargetOf(p, flow);
  const bool only_source = connected_source && !connected_target;
  const bool only_target = connected_target && !connected_source;
  if (IsDecomposedProcess(source) && (!only_target || IsMasterProcess(source)))
    PlaceFlowCopy(p, target, *ProcessOf(source), false, flow);
  if (IsDecomposedProcess(target) && (!only_source || IsMasterProcess(target)))
    PlaceFlowCopy(p, source, *ProcessOf(target), true, flow);
}

// Three pairings are accepted: two master processes, a master process with another object, or a
// store or terminator with a master process opposite. A process copy cannot be detached, nor can
// an end whose opposite end is loose. The flow's own end is cleared last, because the clean-up
// resolves both ends first.
bool DisconnectFlowEnd(TProjekt& p, TDataFlow& flow, bool source_end) {
  const FlowEnd self = source_end ? SourceOf(p, flow) : TargetOf(p, flow);
  const FlowEnd other = source_end ? TargetOf(p, flow) : SourceOf(p, flow);
  if (IsMasterProcess(self) && other.object) {
    TProces& P = *ProcessOf(self);
    // The flow copies go before the process copies they are attached to.
    DeleteFlowCopiesBelow(p, P, flow);
    if (IsMasterProcess(other)) {
      TProces& Q = *ProcessOf(other);
      DeleteFlowCopiesBelow(p, Q, flow);
      const int32_t p_id = P.ID, q_id = Q.ID;
      // Each process may be drawn as a copy inside the other, so both decompositions are cleared
      // of the opposite one. Only copies are deleted, so both masters survive.
      DeleteProcessCopiesBelow(p, P, q_id);
      DeleteProcessCopiesBelow(p, Q, p_id);
    } else if (TProces* copy = ProcessOf(other)) {
      const TProces* master = MasterOf(p, *copy);
      // When the chain of masters is broken, the MASTERID stored in the copy is used instead.
      DeleteProcessCopiesBelow(p, P, master ? master->ID : copy->MASTERID);
    }
  } else if (IsStoreOrTerminator(self) && IsMasterProcess(other)) {
    DeleteFlowCopiesBelow(p, *ProcessOf(other), flow);
  } else {
    return false;
  }
  if (source_end) {
    flow.FromKind = kEndLoose;
    flow.FromId = 0;
    flow.FromPoint = RandomEndPoint();
  } else {
    flow.ToKind = kEndLoose;
    flow.ToId = 0;
    flow.ToPoint = RandomEndPoint();
  }
  p.SetModified(true);
  return true;
}

void DeleteFlowCopiesBelow(TProjekt& p, TProces& process, const TDataFlow& flow) {
  const std::unordered_set<int32_t> levels = LevelsBelow(p, process);
  const int32_t master = MasterOrOwn(flow);
  p.DataFlows.DeleteWhere([&](const TDataFlow& f) {
    // The flow itself can be a copy on one of these levels and would match its own master. It is
    // spared because DisconnectFlowEnd goes on to change it.
    return &f != &flow && f.MASTERID == master && levels.count(f.PROCESSPARENT);
  });
}

void DeleteProcessCopiesBelow(TProjekt& p, TProces& process, int32_t master_id) {
  const std::unordered_set<int32_t> levels = LevelsBelow(p, process);
  p.Processes.DeleteWhere([&](const TProces& x) {
    // The test against 0 keeps a master_id of 0 from matching the masters on these levels.
    return x.MASTERID != 0 && x.MASTERID == master_id && levels.count(x.PROCESSPARENT);
  });
}

void RepropagateProcessFlows(TProjekt& p, TProces& process) {
  // Collected first because PropagateFlow appends to the list being walked.
  std::vector<TDataFlow*> attached;
  for (TDataFlow& f : p.DataFlows)
    if (IsAttachedTo(f, kEndProcess, process.ID)) attached.push_back(&f);
  for (TDataFlow* f : attached) PropagateFlow(p, *f, true, true);
}

void DeleteDataFlow(TProjekt& p, const TDataFlow& flow) {
  // Taken by value before anything is deleted, since the flow passed in is among those destroyed.
  // From any copy, the whole family is reached: flow 12 with MASTERID 7 removes flow 7 and all
  // flows with MASTERID 7.
  const int32_t master = MasterOrOwn(flow);
  auto doomed = [master](const TDataFlow& f) {
    return (f.ID == master && f.MASTERID == 0) || f.MASTERID == master;
  };
  // Gathered while the flows still exist, as afterwards nothing tells which process copies they
  // were attached to. Master processes at the ends stay.
  std::unordered_set<int32_t> process_copies;
  for (const TDataFlow& f : p.DataFlows) {
    if (!doomed(f)) continue;
    for (const FlowEnd end : {SourceOf(p, f), TargetOf(p, f)})
      if (const TProces* x = ProcessOf(end); x && x->MASTERID != 0) process_copies.insert(x->ID);
  }
  p.DataFlows.DeleteWhere(doomed);
  p.Processes.DeleteWhere(
      [&](const TProces& x) { return x.MASTERID != 0 && process_copies.count(x.ID); });
  p.SetModified(true);
}

namespace {

// Deletes, with DeleteDataFlow, every flow attached to an object of that kind and those IDs.
void DeleteAttachedFlows(TProjekt& p, uint8_t kind, const std::unordered_set<int32_t>& ids) {
  // The search restarts after each deletion because DeleteDataFlow may remove several flows, which
  // makes the running loop unusable. The flow found is always among those removed, so the loop
  // ends.
  for (;;) {
    const TDataFlow* attached = nullptr;
    for (const TDataFlow& f : p.DataFlows)
      if ((f.FromKind == kind && ids.count(f.FromId)) || (f.ToKind == kind && ids.count(f.ToId))) {
        attached = &f;
        break;
      }
    if (!attached) return;
    DeleteDataFlow(p, *attached);
  }
}

template <class List, class T>
void DeleteWithCopies(TProjekt& p, List& list, const T& object, uint8_t kind) {
  T* master = MasterIn(list, const_cast<T&>(object));
  // If the master cannot be found, the object stands in for it, and only it and the copies naming
  // it directly are deleted.
  const int32_t id = master ? master->ID : object.ID;
  std::unordered_set<int32_t> ids;
  for (const T& o : list)
    if (o.ID == id || o.MASTERID == id) ids.insert(o.ID);
  // Runs while the objects still exist, because DeleteDataFlow resolves the ends of the flows to
  // find process copies.
  DeleteAttachedFlows(p, kind, ids);
  list.DeleteWhere([&](const T& o) { return ids.count(o.ID) > 0; });
  p.SetModified(true);
}

// The kind must belong to the list passed. Only flows attached to this very ID block the removal;
// those attached to other copies of the object do not count.
bool RemoveUnattached(TProjekt& p, TListCleared& list, uint8_t kind, int32_t id,
                      const char* message) {
  for (const TDataFlow& f : p.DataFlows)
    if (IsAttachedTo(f, kind, id)) {
      CurrentDialogs().Show(DialogKind::Information, message, DialogButtons::Cancel);
      return false;
    }
  list.DeleteById(id);
  p.SetModified(true);
  return true;
}

}  // namespace

// Works on the whole family on all levels and takes the flows along, whereas RemoveTerminator
// deletes one object and refuses while flows are attached.
void DeleteTerminator(TProjekt& p, const TTerminator& t) {
  DeleteWithCopies(p, p.Terminators, t, kEndTerminator);
}

void DeleteDataStore(TProjekt& p, const TDataStore& d) {
  DeleteWithCopies(p, p.DataStores, d, kEndDataStore);
}

bool RemoveTerminator(TProjekt& p, int32_t id) {
  return RemoveUnattached(
      p, p.Terminators, kEndTerminator, id,
      "Nejprve odstraňte všechny datové toky\r\nsměřující z nebo do terminatoru");
}

bool RemoveDataStore(TProjekt& p, int32_t id) {
  return RemoveUnattached(p, p.DataStores, kEndDataStore, id,
                          "Nejprve odstraňte všechny datové toky\r\nsměřující z nebo do datastoru");
}

void DeleteProcess(TProjekt& p, const TProces& process, bool with_flows) {
  // Saved first, because deleting the attached flows can already destroy the process when it is a
  // copy.
  const int32_t id = process.ID;
  if (with_flows) DeleteAttachedFlows(p, kEndProcess, {id});
  // every process below it, masters and copies
  std::unordered_map<int32_t, std::vector<int32_t>> children;
  // Copies are listed too, unlike in CollectSubprocesses, since everything drawn inside has to go.
  for (const TProces& x : p.Processes) children[x.PROCESSPARENT].push_back(x.ID);
  // The process's own ID is in levels but not in below, so its contents are deleted while it can
  // stay. If 5 holds 6 and 6 holds 7, levels is 5, 6, 7 and below is 6, 7.
  std::unordered_set<int32_t> levels = {id}, below;
  std::vector<int32_t> stack = {id};
  while (!stack.empty()) {
    const int32_t level = stack.back();
    stack.pop_back();
    for (int32_t child : children[level])
      if (levels.insert(child).second) {
        below.insert(child);
        stack.push_back(child);
      }
  }
  // Flows are chosen by the level they are drawn on, not by family, so an outer flow whose copy is
  // removed here stays on its own level.
  p.DataFlows.DeleteWhere([&](const TDataFlow& f) { return levels.count(f.PROCESSPARENT) > 0; });
  p.Terminators.DeleteWhere(
      [&](const TTerminator& t) { return levels.count(t.PROCESSPARENT) > 0; });
  p.DataStores.DeleteWhere([&](const TDataStore& d) { return levels.count(d.PROCESSPARENT) > 0; });
  // Without with_flows the process remains, with an empty decomposition.
  p.Processes.DeleteWhere(
      [&](const TProces& x) { return below.count(x.ID) > 0 || (with_flows && x.ID == id); });
  p.SetModified(true);
}

}  // namespace dravelin
