#pragma once

namespace bench {

class Report;

// One function per case: each builds its widgets, times ours and the plain-Qt twin
// alternately and adds its line (or lines) to the report.
void BenchBubbles(Report& report);
void BenchUnrelatedEvent(Report& report);
void BenchKeystroke(Report& report);
void BenchPaste(Report& report);
void BenchChatPaste(Report& report);
void BenchSetText(Report& report);
void BenchLinkSetText(Report& report);
void BenchLightToDark(Report& report);
void BenchDelegates(Report& report);
void BenchMenus(Report& report);

}  // namespace bench
