/*
 * Finds the function that runs a verb by searching a small fixed table for its exact name.
 */
#include "verbos.h"

#include <array>

const Executor *executorDe(QStringView nome)
{
    // Static, because the caller receives a pointer into the table that must outlive this call.
    static const std::array<Executor, 8> executores = {{
        {u"stream", verboStream},
        {u"decode", verboDecode},
        {u"send", verboSend},
        {u"check", verboCheck, false, CheckNaoLeuOuNaoEscreveu},
        {u"save", verboSave},
        {u"ports", verboPorts},
        {u"report", verboReport, true},
        {u"diff", verboDiff, false, DiffComProblema},
    }};
    for (const Executor &e : executores) {
        if (e.nome == nome)
            return &e;
    }
    return nullptr;
}
