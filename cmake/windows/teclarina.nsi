; Teclarina's Windows installer, for every account of the computer.
;   makensis -V2 -DVERSION=1.0 -DORIGEN=<folder> -DSALIDA=<installer.exe>
;            -DICONO=<icon.ico> teclarina.nsi
; ORIGEN holds teclarina.exe with its DLLs and Qt plugin folders, installed as they are.
;
; The program folder keeps a list of the files put there (archivos-instalados.txt). An
; upgrade and the uninstaller remove exactly those, so an old version's leftovers go and
; nothing else in the folder, or outside it, is ever deleted. The children's progress lives
; in each account's %APPDATA%\teclarina and is kept unless the administrator asks otherwise.

!ifndef VERSION | ORIGEN | SALIDA | ICONO
  !error "Faltan definiciones: makensis -DVERSION=… -DORIGEN=… -DSALIDA=… -DICONO=… \
    teclarina.nsi"
!endif

Unicode true
; A 64-bit program: the installer is one too, so it sees the 64-bit registry and folders.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include TextFunc.nsh
!include nsDialogs.nsh

!define CLAVE "Software\Microsoft\Windows\CurrentVersion\Uninstall\Teclarina"
!define PERFILES "SOFTWARE\Microsoft\Windows NT\CurrentVersion\ProfileList"
!define DESINSTALADOR "Desinstalar.exe"
!define LISTA "archivos-instalados.txt"

Name "Teclarina"
OutFile "${SALIDA}"
InstallDir "$PROGRAMFILES64\Teclarina"
; An upgrade goes where the last install went, unless /D or the folder page says otherwise.
InstallDirRegKey HKLM "${CLAVE}" InstallLocation
BrandingText "Teclarina ${VERSION}"

Var Lista
Var LargoOrigen
Var BorrarProgreso
Var CasillaProgreso

!define MUI_ICON "${ICONO}"
!define MUI_UNICON "${ICONO}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
UninstPage custom un.PaginaProgreso un.PaginaProgresoSalir
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

; Files in use cannot be replaced or removed: the running game holds this mutex. A copy
; started from another account may deny us access to it, which still means it is running.
!macro FuncionJuegoCerrado un
Function ${un}ComprobarJuegoCerrado
  Push $0
  Push $1
  reintentar:
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Global\TeclarinaEnMarcha") p .r0 ?e'
  Pop $1
  ${If} $0 P<> 0
  ${OrIf} $1 = 5
    System::Call 'kernel32::CloseHandle(p r0)'
    ${IfNot} ${Silent}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Teclarina está abierta. Ciérrala y pulsa Reintentar." IDRETRY reintentar
    ${EndIf}
    SetErrorLevel 2
    Abort
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd
!macroend

!macro FuncionAdministrador un
Function ${un}ComprobarAdministrador
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    MessageBox MB_OK|MB_ICONSTOP "Para instalar o desinstalar Teclarina hace falta una cuenta \
      de administrador. Pide a quien administra este ordenador que lo haga." /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}
FunctionEnd
!macroend

; Removes from the folder on the stack the files its list names (the uninstaller among
; them), the folders they leave empty, and the list. A folder without our list is not ours
; and is left alone; a name that would lead out of the folder is skipped.
!macro FuncionQuitarPrograma un
Function ${un}QuitarPrograma
  Exch $0
  Push $1
  Push $2
  Push $3
  GetFullPathName $0 $0
  ClearErrors
  FileOpen $1 "$0\${LISTA}" r
  ${IfNot} ${Errors}
    ${Do}
      ClearErrors
      FileReadUTF16LE $1 $2
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      ${TrimNewLines} $2 $2
      ${IfThen} $2 == "" ${|} ${Continue} ${|}
      GetFullPathName $2 "$0\$2"
      StrLen $3 "$0\"
      StrCpy $3 $2 $3
      ${IfThen} $3 != "$0\" ${|} ${Continue} ${|}
      Delete $2
      ${Do}
        ${GetParent} $2 $2
        ${IfThen} $2 == $0 ${|} ${ExitDo} ${|}
        ClearErrors
        RMDir $2
      ${LoopUntil} ${Errors}
    ${Loop}
    FileClose $1
    Delete "$0\${LISTA}"
    RMDir $0
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend

!insertmacro FuncionJuegoCerrado ""
!insertmacro FuncionJuegoCerrado "un."
!insertmacro FuncionAdministrador ""
!insertmacro FuncionAdministrador "un."
!insertmacro FuncionQuitarPrograma ""
!insertmacro FuncionQuitarPrograma "un."

Function .onInit
  SetShellVarContext all
  SetRegView 64
  Call ComprobarAdministrador
  Call ComprobarJuegoCerrado
FunctionEnd

; Called by Locate for each file of the new version: one line of the list, relative to it.
Function AnotarArchivo
  StrCpy $R0 $R9 "" $LargoOrigen
  FileWriteUTF16LE $Lista "$R0$\r$\n"
  Push ""
FunctionEnd

Section "Teclarina" SeccionPrograma
  SectionIn RO
  ; The game may have been opened while the pages were shown.
  Call ComprobarJuegoCerrado

  ; One Teclarina per computer: an install in another folder is moved here.
  ReadRegStr $0 HKLM "${CLAVE}" InstallLocation
  ${If} $0 != ""
  ${AndIf} $0 != $INSTDIR
    Push $0
    Call QuitarPrograma
  ${EndIf}
  Push $INSTDIR
  Call QuitarPrograma
  Delete "$DESKTOP\Teclarina.lnk"

  ; Unpacked apart first, so that the list names exactly the files of this version.
  InitPluginsDir
  SetOutPath "$PLUGINSDIR\programa"
  File /r "${ORIGEN}\*.*"
  CreateDirectory $INSTDIR
  ClearErrors
  FileOpen $Lista "$INSTDIR\${LISTA}" w
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "No se puede escribir en $INSTDIR. Elige otra carpeta y \
      vuelve a instalar." /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}
  FileWriteUTF16LE /BOM $Lista ""
  StrLen $LargoOrigen "$PLUGINSDIR\programa\"
  ${Locate} "$PLUGINSDIR\programa" "/L=F" AnotarArchivo
  FileWriteUTF16LE $Lista "${DESINSTALADOR}$\r$\n"
  FileClose $Lista
  ClearErrors
  CopyFiles /SILENT "$PLUGINSDIR\programa\*.*" $INSTDIR
  ${If} ${Errors}
    MessageBox MB_OK|MB_ICONSTOP "No se han podido copiar los archivos de Teclarina en \
      $INSTDIR. Comprueba que hay espacio libre y vuelve a instalar." /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}
  ${GetSize} "$PLUGINSDIR\programa" "/S=0K" $1 $2 $3

  ; The shortcuts start the game in its own folder.
  SetOutPath $INSTDIR
  RMDir /r "$PLUGINSDIR\programa"
  WriteUninstaller "$INSTDIR\${DESINSTALADOR}"
  ${GetSize} $INSTDIR "/M=${DESINSTALADOR} /S=0K /G=0" $2 $3 $4
  IntOp $1 $1 + $2
  CreateShortcut "$SMPROGRAMS\Teclarina.lnk" "$INSTDIR\teclarina.exe"

  WriteRegStr HKLM "${CLAVE}" DisplayName "Teclarina"
  WriteRegStr HKLM "${CLAVE}" DisplayVersion "${VERSION}"
  WriteRegStr HKLM "${CLAVE}" Publisher "Equipo de Teclarina"
  WriteRegStr HKLM "${CLAVE}" DisplayIcon "$INSTDIR\teclarina.exe,0"
  WriteRegStr HKLM "${CLAVE}" InstallLocation $INSTDIR
  WriteRegStr HKLM "${CLAVE}" UninstallString '"$INSTDIR\${DESINSTALADOR}"'
  WriteRegStr HKLM "${CLAVE}" QuietUninstallString '"$INSTDIR\${DESINSTALADOR}" /S'
  WriteRegDWORD HKLM "${CLAVE}" EstimatedSize $1
  WriteRegDWORD HKLM "${CLAVE}" NoModify 1
  WriteRegDWORD HKLM "${CLAVE}" NoRepair 1
SectionEnd

Section "Icono en el escritorio" SeccionEscritorio
  CreateShortcut "$DESKTOP\Teclarina.lnk" "$INSTDIR\teclarina.exe"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SeccionPrograma} \
    "El juego, para todas las cuentas de este ordenador."
  !insertmacro MUI_DESCRIPTION_TEXT ${SeccionEscritorio} \
    "Un acceso directo a Teclarina en el escritorio de todas las cuentas."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function un.onInit
  SetShellVarContext all
  SetRegView 64
  Call un.ComprobarAdministrador
  Call un.ComprobarJuegoCerrado
  ; Progress is kept unless asked for: /BORRARPROGRESO, or the box on its page.
  StrCpy $BorrarProgreso ${BST_UNCHECKED}
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/BORRARPROGRESO" $1
  ${IfNot} ${Errors}
    StrCpy $BorrarProgreso ${BST_CHECKED}
  ${EndIf}
FunctionEnd

Function un.PaginaProgreso
  !insertmacro MUI_HEADER_TEXT "Progreso de los niños" "Lo que cada niño ha jugado con su nombre."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 28u "Cada niño guarda su progreso en su propia cuenta de \
    Windows. Si se conserva, lo encontrará todo donde lo dejó al volver a instalar Teclarina."
  Pop $0
  ${NSD_CreateCheckbox} 0 36u 100% 24u "Borrar también el progreso de los niños de todas las \
    cuentas de este ordenador"
  Pop $CasillaProgreso
  ${NSD_SetState} $CasillaProgreso $BorrarProgreso
  nsDialogs::Show
FunctionEnd

Function un.PaginaProgresoSalir
  ${NSD_GetState} $CasillaProgreso $BorrarProgreso
FunctionEnd

; Each child plays under their own account: every profile's folder goes, and the folder of
; the account running this, wherever Windows keeps it.
Function un.BorrarProgreso
  StrCpy $0 0
  ${Do}
    ClearErrors
    EnumRegKey $1 HKLM "${PERFILES}" $0
    ${IfThen} $1 == "" ${|} ${ExitDo} ${|}
    ReadRegStr $2 HKLM "${PERFILES}\$1" ProfileImagePath
    ExpandEnvStrings $2 $2
    ${If} $2 != ""
      RMDir /r "$2\AppData\Roaming\teclarina"
    ${EndIf}
    IntOp $0 $0 + 1
  ${Loop}
  SetShellVarContext current
  RMDir /r "$APPDATA\teclarina"
  SetShellVarContext all
FunctionEnd

Section "Uninstall"
  Call un.ComprobarJuegoCerrado
  Delete "$SMPROGRAMS\Teclarina.lnk"
  Delete "$DESKTOP\Teclarina.lnk"
  Push $INSTDIR
  Call un.QuitarPrograma
  DeleteRegKey HKLM "${CLAVE}"
  ${If} $BorrarProgreso == ${BST_CHECKED}
    Call un.BorrarProgreso
  ${EndIf}
SectionEnd
