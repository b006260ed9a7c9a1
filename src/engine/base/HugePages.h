#pragma once

namespace qv {

/// Asks the kernel to back the allocator's heap with huge pages, where it gives them only on request. A step of a
/// large fight reads tens of megabytes of scene objects spread over the heap, and with small pages a good part of
/// its waiting is for the processor's page tables. Cheap enough for every step: it advises only what the heap has
/// grown by since the last call, and does nothing where the kernel gives no huge pages or gives them anyway.
void AdviseHugePages();

/// The kernel gives huge pages where they are asked for, and only there: where AdviseHugePages has anything to do.
bool KernelGivesHugePagesOnRequest();

} // namespace qv
