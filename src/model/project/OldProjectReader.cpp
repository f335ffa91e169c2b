/*
 * Turns down old-format projects: no content is parsed here, and data and state stay unused.
 */
#include "model/project/OldProjectReader.h"

#include "model/project/ProjectGrammar.h"

namespace model
{

void ReadOldProjectFile(std::string_view bytes, ProjectData &data, const ProjectState &state)
{
    (void)data;
    (void)state;
    ProjectItemReader in(bytes);
    in.Fail(ReadFault::OutOfRange, "old format");
}

} // namespace model
