/*
 * Hands the command line to executarOmbrix and returns its result.
 */
#include "aplicacao.h"

int main(int argc, char **argv)
{
    return executarOmbrix(argc, argv);
}
