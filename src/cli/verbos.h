#pragma once

#include "linha_comando.h"

#include <vector>

// Every verb of ombrix-cli, in the order the general help lists them.
const std::vector<Verbo> &verbos();

int verboStream(const Chamada &chamada);
int verboDecode(const Chamada &chamada);
int verboSend(const Chamada &chamada);
int verboCheck(const Chamada &chamada);
int verboSave(const Chamada &chamada);
int verboReport(const Chamada &chamada);
int verboDiff(const Chamada &chamada);
int verboPorts(const Chamada &chamada);
