/*
 * Takes a project through its file form in memory: WriteAsSaved copies the input and produces the
 * bytes, then ReadBackAsOpened parses them into the same StoredProject. Why links the two steps:
 * once it holds a reason, nothing is read.
 */
#include "project/StoredProject.h"

#include "project/ProjectReader.h"
#include "seismic/SeismicSync.h"

namespace project
{

StoredProject WriteAsSaved(const ProjectFileContent &content, const model::Session &session)
{
    StoredProject stored;
    stored.Session = session;
    stored.Options = content.Options;
    stored.Seismic = content.Seismic;
    seismic::CopyConfirmedInput(stored.Seismic);
    const ProjectFileContent synced{content.Wall,    content.Archives, content.CodeEdition,
                                    content.Options, stored.Seismic,   content.AnalysisDone};
    stored.Why = WhyTheFileCannotHold(synced, session.UiLanguage, &stored.Bytes);
    // On success the check itself has filled Bytes; only a refused project needs this separate
    // write.
    if (!stored.Why.empty())
        stored.Bytes = ProjectFileBytes(synced);
    return stored;
}

bool ReadBackAsOpened(StoredProject &stored, const texts::UiTexts &texts)
{
    if (!stored.Why.empty())
        return false;
    // Copied first, since the read works on stored.Session itself.
    const std::string language = stored.Session.UiLanguage;
    analysis::AnalysisState analysis;
    model::ScriptedDialogs silent;
    ProjectState read{stored.Wall,
                      stored.Archives,
                      stored.Session,
                      stored.Options,
                      stored.Seismic,
                      analysis,
                      texts,
                      silent,
                      {},
                      {}};
    const ReadResult result = ReadProjectBytes(read, stored.Bytes);
    if (result.Outcome == ReadOutcome::Opened)
        return true;
    // Drops the message's first line. Without a line break find gives npos, and npos + 1 wraps to
    // 0, so the whole message stays.
    stored.Why =
        WouldNotOpenAgainText(result.Message.substr(result.Message.find('\n') + 1), language);
    return false;
}

} // namespace project
