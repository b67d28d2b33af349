// The exported linked lists. The library offers them to other plug-ins and does not use them.

#include <new>

#include "kiv/KIVExports.h"

namespace {

void*& Next(void* node) { return static_cast<void**>(node)[0]; }
void*& Prev(void* node) { return static_cast<void**>(node)[1]; }

// The node that links to `target`; for a null target, the last one.
void* Predecessor(void* head, void* target) {
  while (head && Next(head) != target) head = Next(head);
  return head;
}

bool GoesFirst(void* head, void* before) {
  return before == kGenListFront || !head || before == head;
}

void* Find(void* node, void*& (*link)(void*), GenListPredicate predicate, void* data) {
  if (!predicate) return nullptr;
  while (node && !predicate(node, data)) node = link(node);
  return node;
}

}  // namespace

void* GenListNew(uint32_t size) { return new (std::nothrow) char[size](); }
void GenListDispose(void* node) { delete[] static_cast<char*>(node); }

void* GenListNext(void* node) { return node ? Next(node) : nullptr; }
void* GenListSetNext(void* node, void* next) { return node ? Next(node) = next : nullptr; }
void* GenDListPrev(void* node) { return node ? Prev(node) : nullptr; }
void* GenDListSetPrev(void* node, void* prev) { return node ? Prev(node) = prev : nullptr; }

void* GenListInsert(void* head, void* node, void* before) {
  if (!node) return head;
  if (GoesFirst(head, before)) {
    Next(node) = head;
    return node;
  }
  if (void* predecessor = Predecessor(head, before)) {
    Next(node) = before;
    Next(predecessor) = node;
  }
  return head;
}

void* GenDListInsert(void* head, void* node, void* before) {
  const bool first = GoesFirst(head, before);
  void* const predecessor = first ? nullptr : Predecessor(head, before);
  if (!node || (!first && !predecessor)) return head;
  head = GenListInsert(head, node, before);
  Prev(node) = predecessor;
  GenDListSetPrev(Next(node), node);
  return head;
}

void* GenListDelete(void* head, void* node) {
  if (!node) return head;
  if (node == head) return Next(head);
  GenListSetNext(Predecessor(head, node), Next(node));
  return head;
}

void* GenDListDelete(void* head, void* node) {
  if (GenListIndex(head, node) < 0) return head;
  GenDListSetPrev(Next(node), node == head ? nullptr : Prev(node));
  head = GenListDelete(head, node);
  Next(node) = Prev(node) = nullptr;
  return head;
}

void* GenListFindFirst(void* head, GenListPredicate predicate, void* data) {
  return Find(head, Next, predicate, data);
}

void* GenDListFindFirstRev(void* node, GenListPredicate predicate, void* data) {
  return Find(node, Prev, predicate, data);
}

void* GenListTail(void* head) { return Predecessor(head, nullptr); }

int32_t GenListCount(void* head) {
  int32_t count = 0;
  for (; head; head = Next(head)) ++count;
  return count;
}

void* GenListNth(void* head, int32_t n) {
  for (; head && n != 0; --n) head = Next(head);
  return head;
}

int32_t GenListIndex(void* head, void* node) {
  for (int32_t index = 0; head; head = Next(head), ++index) {
    if (head == node) return index;
  }
  return -1;
}
