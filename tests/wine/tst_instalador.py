#!/usr/bin/env python3
"""The Windows installer and the zip, under Wine.

    tst_instalador.py PASTA_DO_PACOTE VERSAO IMAGEM_NOVA

Installs ombrix-VERSAO-win64.exe silently (/S), checks the folder, the Start menu
shortcut and the uninstall entry; runs the installed ombrix-cli.exe with nothing of
the build machine's Qt in reach: `stream` must give IMAGEM_NOVA byte for byte (on
standard output, in binary), `decode` must read all of it back, `report` must write a
PDF of a project of the fixtures (beside IMAGEM_NOVA), `send` must deliver it to a
serial port mapped to a pseudo-terminal; every DLL it loads must come from
the installed folder. Then uninstalls silently and checks that nothing is left: no
folder, no shortcut, no registry key. The zip's folder must run the same way.
"""
import os
import subprocess
import sys
import tempfile
import time
import re
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import executar  # noqa: E402  (the pair of ports and Wine's prefix)

ARQUIVOS = ['ombrix.exe', 'ombrix-cli.exe', 'Qt6Core.dll', 'Qt6Gui.dll', 'Qt6Widgets.dll',
            'Qt6SerialPort.dll', 'libstdc++-6.dll', 'libgcc_s_seh-1.dll', 'libwinpthread-1.dll',
            'platforms/qwindows.dll', 'translations/qtbase_pt_BR.qm',
            'guia/index.html', 'guia/guia-envio.png', 'qt.conf', 'LICENSE.txt',
            'licencas/TERCEIROS.txt', 'licencas/LGPL-3.0.txt', 'licencas/GPL-3.0.txt', 'Uninstall.exe']
# The style plugin: its name changed in Qt 6.7.
ESTILOS = ['styles/qwindowsvistastyle.dll', 'styles/qmodernwindowsstyle.dll']
CHAVE_DESINSTALAR = r'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ombrix'
CHAVE_OMBRIX = r'HKLM\Software\Ombrix'

falhas = []


def falha(texto):
    print('FALHA:', texto)
    falhas.append(texto)


def ambiente():
    # Nothing of the Qt used for the build: no WINEPATH, no plugin path.
    a = {k: v for k, v in os.environ.items() if not k.startswith(('WINEQT_', 'QT_')) and k != 'WINEPATH'}
    a.setdefault('WINEDEBUG', '-all')
    return a


def wine(argumentos, **kw):
    return subprocess.run(['wine'] + argumentos, env=kw.pop('env', ambiente()), **kw)


def unix(pasta_windows):
    """C:\\Program Files\\Ombrix -> the prefix's own path."""
    letra, resto = pasta_windows.split(':', 1)
    return os.path.join(executar.prefixo(), 'dosdevices', letra.lower() + ':', resto.replace('\\', '/').lstrip('/'))


def chave_existe(chave):
    return wine(['reg', 'query', chave], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def atalhos():
    """Every Start menu entry of Ombrix, for all users and for this one."""
    achados = []
    for menu in (r'C:\ProgramData\Microsoft\Windows\Start Menu\Programs',
                 r'C:\users\%s\AppData\Roaming\Microsoft\Windows\Start Menu\Programs' % os.environ.get('USER', 'root')):
        pasta = os.path.join(unix(menu), 'Ombrix')
        if os.path.isdir(pasta):
            achados += [os.path.join(pasta, f) for f in os.listdir(pasta)]
    return achados


def conferir_programas(pasta, windows, esperado, nome):
    """The programs of `pasta` (a Unix path; `windows`, the same for Wine) run from
    there alone."""
    cli = os.path.join(pasta, 'ombrix-cli.exe')
    r = wine([cli, 'stream'], stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=pasta)
    if r.returncode != 0 or r.stdout != esperado:
        falha('%s: stream deu %d bytes (status %d), não os %d da imagem: %s'
              % (nome, len(r.stdout), r.returncode, len(esperado), r.stderr.decode(errors='replace')))
    r = wine([cli, 'decode'], input=esperado, stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=pasta)
    if r.returncode != 0 or not r.stdout.decode(errors='replace').rstrip().endswith("placa: '1' (0x31)"):
        falha('%s: decode da imagem: status %d, %s' % (nome, r.returncode, r.stderr.decode(errors='replace')))
    with tempfile.TemporaryDirectory(prefix='ombrix-relatorio-') as saida:
        pdf = os.path.join(saida, 'r.pdf')
        r = wine([cli, 'report', executar.caminho_windows(PROJETO), '-o', executar.caminho_windows(pdf)],
                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=pasta)
        inicio = open(pdf, 'rb').read(5) if os.path.isfile(pdf) else b''
        if r.returncode != 0 or inicio != b'%PDF-':
            falha('%s: report: status %d, começo do arquivo %r: %s'
                  % (nome, r.returncode, inicio, r.stderr.decode(errors='replace')))
    # Wine's own DLLs are "builtin"; every "native" one must come from the folder.
    carga = ambiente()
    carga['WINEDEBUG'] = '+loaddll'
    r = wine([cli, 'stream', '-o', 'NUL'], env=carga, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, cwd=pasta)
    nativas = [linha.split('Loaded L"', 1)[1].split('"', 1)[0].replace('\\\\', '\\')
               for linha in r.stderr.decode(errors='replace').splitlines()
               if 'Loaded L"' in linha and linha.rstrip().endswith('native')]
    if len(nativas) < 5:
        falha('%s: só %d DLLs do Qt e do compilador carregadas: %s' % (nome, len(nativas), nativas))
    for dll in nativas:
        if not dll.lower().startswith(windows.lower() + '\\'):
            falha('%s: %s veio de fora da pasta' % (nome, dll))


def conferir_envio(pasta, esperado, nome):
    par = executar.ParDePortas()
    try:
        porta, outra = par.nomes
        r = wine([os.path.join(pasta, 'ombrix-cli.exe'), 'send', '--port', porta],
                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=pasta, timeout=120)
        recebidos = bytearray()
        leitor = par.escravos[1]
        os.set_blocking(leitor, False)
        limite = time.monotonic() + 10
        while len(recebidos) < len(esperado) and time.monotonic() < limite:
            try:
                recebidos += os.read(leitor, 65536)
            except BlockingIOError:
                time.sleep(0.05)
        if r.returncode != 0 or bytes(recebidos) != esperado:
            falha('%s: send a %s: status %d, %d bytes recebidos, iguais à imagem: %s; %s'
                  % (nome, porta, r.returncode, len(recebidos), bytes(recebidos) == esperado,
                     r.stderr.decode(errors='replace')))
    finally:
        par.fechar()


PROJETO = ''


def main():
    global PROJETO
    pacotes, versao, imagem = sys.argv[1:4]
    PROJETO = os.path.join(os.path.dirname(os.path.abspath(imagem)), 'relatorio-casa.xml')
    esperado = open(imagem, 'rb').read()
    instalador = os.path.join(pacotes, 'ombrix-%s-win64.exe' % versao)
    compactado = os.path.join(pacotes, 'ombrix-%s-win64.zip' % versao)
    executar.servidor_permanente(ambiente())

    # The installer's licence page is the program's, not CPack's placeholder ("No
    # license provided"), and names where the licences of the libraries it carries are.
    nsi = os.path.join(pacotes, '_CPack_Packages', 'win64', 'NSIS', 'project.nsi')
    licenca = re.search(r'MUI_PAGE_LICENSE "([^"]*)"', open(nsi, encoding='latin-1').read())
    if not licenca or os.path.basename(licenca.group(1)) != 'licenca-do-instalador.txt':
        falha('a página de licença do instalador não é a do programa: %s' % (licenca and licenca.group(1)))
    else:
        pagina = open(licenca.group(1), 'rb').read()
        if not pagina.startswith(b'\xef\xbb\xbf') or b'MIT License' not in pagina or b'LGPL-3.0.txt' not in pagina:
            falha('a página de licença do instalador não tem a licença MIT e a pasta das outras')

    destino = r'C:\Program Files\Ombrix'
    pasta = unix(destino)
    if os.path.exists(pasta) or chave_existe(CHAVE_DESINSTALAR):
        falha('o Ombrix já estava instalado neste prefixo do Wine: %s' % pasta)
        return 1
    r = wine([instalador, '/S'])
    if r.returncode != 0 or not os.path.isdir(pasta):
        falha('o instalador terminou com %d, %s existe: %s' % (r.returncode, destino, os.path.isdir(pasta)))
        return 1
    for f in ARQUIVOS:
        if not os.path.isfile(os.path.join(pasta, f)):
            falha('falta %s em %s' % (f, destino))
    if not any(os.path.isfile(os.path.join(pasta, f)) for f in ESTILOS):
        falha('falta o plugin de estilo (%s) em %s' % (' ou '.join(ESTILOS), destino))
    entradas = atalhos()
    if not any(os.path.basename(a) == 'Ombrix.lnk' for a in entradas):
        falha('falta o atalho Ombrix no menu Iniciar: %s' % entradas)
    if not chave_existe(CHAVE_DESINSTALAR):
        falha('falta a entrada de desinstalação ' + CHAVE_DESINSTALAR)
    terceiros = os.path.join(pasta, 'licencas', 'TERCEIROS.txt')
    if os.path.isfile(terceiros):
        texto = open(terceiros, encoding='utf-8').read()
        for termo in ('GNU Lesser General Public License', 'Qt6Core.dll', 'GCC RUNTIME LIBRARY EXCEPTION',
                      'libwinpthread-1.dll', 'FreeType'):
            if termo not in texto:
                falha('licencas/TERCEIROS.txt não fala de %s' % termo)
        if '@' + 'Qt6_VERSION@' in texto:
            falha('licencas/TERCEIROS.txt sem a versão do Qt')
    conferir_programas(pasta, destino, esperado, 'instalado')
    conferir_envio(pasta, esperado, 'instalado')

    r = wine([os.path.join(pasta, 'Uninstall.exe'), '/S'])
    # The uninstaller runs from a copy of itself in the temporary folder and returns
    # at once.
    limite = time.monotonic() + 60
    while os.path.exists(pasta) and time.monotonic() < limite:
        time.sleep(0.5)
    if os.path.exists(pasta):
        falha('a desinstalação deixou %s: %s' % (destino, sorted(os.listdir(pasta))))
    time.sleep(1)
    if atalhos():
        falha('a desinstalação deixou atalhos: %s' % atalhos())
    for chave in (CHAVE_DESINSTALAR, CHAVE_OMBRIX):
        if chave_existe(chave):
            falha('a desinstalação deixou a chave ' + chave)

    with tempfile.TemporaryDirectory(prefix='ombrix-zip-') as extraido:
        with zipfile.ZipFile(compactado) as z:
            z.extractall(extraido)
        raiz = os.path.join(extraido, 'ombrix-%s-win64' % versao)
        for f in ARQUIVOS:
            if f != 'Uninstall.exe' and not os.path.isfile(os.path.join(raiz, f)):
                falha('falta %s no zip' % f)
        conferir_programas(raiz, executar.caminho_windows(raiz), esperado, 'zip')

    print('instalador e zip: %s' % ('%d falhas' % len(falhas) if falhas else 'tudo certo'))
    return 1 if falhas else 0


if __name__ == '__main__':
    sys.exit(main())
