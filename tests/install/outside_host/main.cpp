// A host with no resources at all: it starts, finds empty colours and keys shown as
// themselves, logs through its own writer, and exits 0.
#include <orvane/orvane.h>

#include <QTimer>

#include <cstdio>
#include <string>

namespace {

class Sink : public vesk::LogSink {
public:
    void Write(int level, const char* text, int length) override
    {
        // The text is taken by its length, so it needs no terminating null; level 5 gives "5
        // InitComponents: SetSkinType\n".
        lines += std::to_string(level) + ' ' + std::string(text, static_cast<size_t>(length)) + '\n';
    }
    std::string lines;
};

int Fail(const char* what)
{
    std::fprintf(stderr, "outside host: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    orvane::Application app(argc, argv);

    Sink sink;
    orvane::InitComponents({&sink, 5});
    // An exact match: a second line logged during start-up fails here just as a missing one does.
    if (sink.lines != "5 InitComponents: SetSkinType\n")
        return Fail("the start-up line did not reach the writer");

    if (!orvane::StyleManager::GetInstance()->GetBaseColor(orvane::StyleManager::BaseColorBL, 6).isEmpty())
        return Fail("a colour came from nowhere");
    if (!orvane::StyleManager::GetInstance()->GetStyleSheet().isEmpty())
        return Fail("a style sheet came from nowhere");
    if (orvane::TranslationManager::GetInstance()->GetTranslatedString(QStringLiteral("TRANS_OK1")) !=
        QLatin1String("TRANS_OK1"))
        return Fail("a missing key did not show itself");

    bool ran = false;
    app.PostMainThreadTaskEvent(new orvane::MainThreadTaskEvent([&ran] { ran = true; }));
    // Ends exec() even when the posted task is never delivered, so that case fails on `ran`
    // instead of hanging.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    if (!ran) return Fail("a posted task did not run");

    // `sink` is a local declared after `app`, so it is destroyed first; this call passes a null
    // writer while it is still alive.
    orvane::InitComponents({nullptr, 5});
    return 0;
}
