; Ostrel's installer: for the current user only, without elevation, into the user's own programs
; folder, where Ostrel can write its Gesture.ini beside itself. Built by package/CMakeLists.txt,
; which defines VERSION, VERSION_NUMBERS (four dotted numbers), PROGRAM_FOLDER (the laid-out
; program folder), ICON, FORM_CLASS (the class of Ostrel's main window) and OUTPUT.
Unicode true
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!include MUI2.nsh
!include nsDialogs.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ostrel"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUNONCE_KEY "Software\Microsoft\Windows\CurrentVersion\RunOnce"
!define UNINSTALLER "Uninstall.exe"
!define SYNCHRONIZE 0x00100000
!define WAIT_OBJECT_0 0
; PROCESS_QUERY_INFORMATION | PROCESS_VM_READ: enough to read which program a process runs.
!define PROCESS_QUERY_AND_READ 0x0410
!define CLSCTX_INPROC_SERVER 1
!define CLSID_ShellLink "{00021401-0000-0000-C000-000000000046}"
!define IID_IShellLinkW "{000214F9-0000-0000-C000-000000000046}"
!define IID_IPersistFile "{0000010b-0000-0000-C000-000000000046}"
; The exit codes of a run that ends without changing the installation, and of an uninstall that
; left files for the next restart.
!define EXIT_UNCHANGED 2
!define EXIT_RESTART_COMPLETES 3010

Name "Ostrel"
OutFile "${OUTPUT}"
InstallDir "$LOCALAPPDATA\Programs\Ostrel"
; An upgrade goes where the last installation went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Ostrel ${VERSION}"
Caption "$(SetupCaption)"
UninstallCaption "$(UninstallCaption)"

VIProductVersion "${VERSION_NUMBERS}"
VIFileVersion "${VERSION_NUMBERS}"
VIAddVersionKey /LANG=1033 "ProductName" "Ostrel"
VIAddVersionKey /LANG=1033 "FileDescription" "Ostrel ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "© the Ostrel developers"

; The uninstaller's choice, kept while its pages come and go.
Var RemoveGestures
Var RemoveGesturesBox
; This folder's Ostrel.exe, in its long form: the running Ostrel, the autostart value and the
; shortcut that name it are this installation's; others belong to another copy.
Var OwnProgram
; The installer's replacement of the program files: the step it is at, and the file it failed at.
Var Step
Var Failed
; What an installation that gives up puts back: the folder it made, the Ostrel it ended.
Var MadeFolder
Var EndedProgram
; What the uninstaller could not remove: the names, one a line, for its report, and the same
; names quoted for the command that removes them at the next start of Windows.
Var LeftoverNames
Var LeftoverArguments

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!define MUI_DIRECTORYPAGE_TEXT_TOP "$(DirectoryText)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Ostrel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(RunNowText)"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(ReadmeText)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

UninstPage custom un.GesturesPage un.GesturesPageLeave
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString SetupCaption ${LANG_ENGLISH} "Ostrel ${VERSION} Setup"
LangString SetupCaption ${LANG_RUSSIAN} "Установка Ostrel ${VERSION}"
LangString UninstallCaption ${LANG_ENGLISH} "Ostrel ${VERSION} Uninstall"
LangString UninstallCaption ${LANG_RUSSIAN} "Удаление Ostrel ${VERSION}"
LangString DirectoryText ${LANG_ENGLISH} "Ostrel keeps your gestures in Gesture.ini beside the program, so it needs a folder that you can write to. Your own programs folder below needs no administrator rights."
LangString DirectoryText ${LANG_RUSSIAN} "Ostrel хранит ваши символы в файле Gesture.ini рядом с программой, поэтому ей нужна папка, в которую вы можете записывать. Ваша собственная папка программ ниже не требует прав администратора."
LangString RunNowText ${LANG_ENGLISH} "Run Ostrel now"
LangString RunNowText ${LANG_RUSSIAN} "Запустить Ostrel"
LangString ReadmeText ${LANG_ENGLISH} "Show the quick start"
LangString ReadmeText ${LANG_RUSSIAN} "Показать краткое руководство"
LangString StillRunningText ${LANG_ENGLISH} "Ostrel is still running. Exit it from the menu of its notification-area icon, then click Retry."
LangString StillRunningText ${LANG_RUSSIAN} "Ostrel всё ещё работает. Закройте его через меню значка в области уведомлений и нажмите «Повтор»."
LangString OtherRunningText ${LANG_ENGLISH} "Ostrel is running from another folder:$\r$\n$R3$\r$\n$\r$\nOnly one Ostrel runs at a time, so the Ostrel you install can start only once that one has ended. End it now? It saves its settings as it ends."
LangString OtherRunningText ${LANG_RUSSIAN} "Ostrel работает из другой папки:$\r$\n$R3$\r$\n$\r$\nОдновременно работает только один Ostrel, поэтому устанавливаемый Ostrel сможет запуститься, лишь когда тот завершится. Завершить его сейчас? Он сохранит свои настройки."
LangString CannotWriteText ${LANG_ENGLISH} "$Failed cannot be written into $INSTDIR. Make room or choose another folder, then click Retry. Cancel leaves Ostrel as it was."
LangString CannotWriteText ${LANG_RUSSIAN} "Не удаётся записать $Failed в папку $INSTDIR. Освободите место или выберите другую папку и нажмите «Повтор». «Отмена» оставит Ostrel как был."
LangString CannotReplaceText ${LANG_ENGLISH} "$Failed in $INSTDIR is in use by another program and cannot be replaced. Close that program, then click Retry. Cancel leaves Ostrel as it was."
LangString CannotReplaceText ${LANG_RUSSIAN} "Файл $Failed в папке $INSTDIR занят другой программой и не может быть заменён. Закройте эту программу и нажмите «Повтор». «Отмена» оставит Ostrel как был."
LangString LeftoversText ${LANG_ENGLISH} "These files in $INSTDIR are held open by another program and could not be removed:$\r$\n$LeftoverNames$\r$\n$\r$\nThey will be removed at the next start of Windows."
LangString LeftoversText ${LANG_RUSSIAN} "Эти файлы в папке $INSTDIR открыты другой программой и не могут быть удалены:$\r$\n$LeftoverNames$\r$\n$\r$\nОни будут удалены при следующем запуске Windows."
LangString LeftoversByHandText ${LANG_ENGLISH} "These files in $INSTDIR are held open by another program and could not be removed:$\r$\n$LeftoverNames$\r$\n$\r$\nRemove them once that program has ended."
LangString LeftoversByHandText ${LANG_RUSSIAN} "Эти файлы в папке $INSTDIR открыты другой программой и не могут быть удалены:$\r$\n$LeftoverNames$\r$\n$\r$\nУдалите их, когда та программа завершится."
LangString GesturesTitle ${LANG_ENGLISH} "Uninstall Ostrel"
LangString GesturesTitle ${LANG_RUSSIAN} "Удаление Ostrel"
LangString GesturesSubtitle ${LANG_ENGLISH} "Ostrel will be removed from $INSTDIR"
LangString GesturesSubtitle ${LANG_RUSSIAN} "Ostrel будет удалён из $INSTDIR"
LangString GesturesText ${LANG_ENGLISH} "Your gestures, their commands and your settings are kept in Gesture.ini in that folder, so that a new installation finds them again."
LangString GesturesText ${LANG_RUSSIAN} "Ваши символы, их команды и настройки остаются в файле Gesture.ini в этой папке, чтобы новая установка нашла их снова."
LangString RemoveGesturesText ${LANG_ENGLISH} "Also remove my gestures"
LangString RemoveGesturesText ${LANG_RUSSIAN} "Удалить также мои символы"
LangString UninstallButton ${LANG_ENGLISH} "&Uninstall"
LangString UninstallButton ${LANG_RUSSIAN} "&Удалить"

; The long form of a path (the same file may be named by its short 8.3 form); the path as it is
; when it names nothing.
!macro LongPath un
Function ${un}LongPath
  Exch $R0
  Push $R1
  Push $R2
  System::Call "kernel32::GetLongPathNameW(w R0, w .R1, i ${NSIS_MAX_STRLEN}) i .R2"
  ${If} $R2 > 0
  ${AndIf} $R2 < ${NSIS_MAX_STRLEN}
    StrCpy $R0 $R1
  ${EndIf}
  Pop $R2
  Pop $R1
  Exch $R0
FunctionEnd
!macroend
!insertmacro LongPath ""
!insertmacro LongPath "un."

!macro SetOwnProgram un
  Push "$INSTDIR\Ostrel.exe"
  Call ${un}LongPath
  Pop $OwnProgram
!macroend

; The program file that a process runs, in its long form; empty when it cannot be read.
!macro ProgramOfProcess un
Function ${un}ProgramOfProcess
  Exch $R0
  Push $R1
  Push $R2
  Push $R3
  StrCpy $R3 ""
  System::Call "kernel32::OpenProcess(i ${PROCESS_QUERY_AND_READ}, i 0, i R0) p .R1"
  ${If} $R1 <> 0
    StrCpy $R2 ${NSIS_MAX_STRLEN}
    System::Call "kernel32::QueryFullProcessImageNameW(p R1, i 0, w .R3, *i R2) i .R0"
    ${If} $R0 == "error"
      ; Before Windows Vista.
      System::Call "psapi::GetModuleFileNameExW(p R1, p 0, w .R3, i ${NSIS_MAX_STRLEN}) i .R0"
    ${EndIf}
    ${If} $R0 == "error"
    ${OrIf} $R0 = 0
      StrCpy $R3 ""
    ${EndIf}
    System::Call "kernel32::CloseHandle(p R1)"
  ${EndIf}
  ${If} $R3 != ""
    Push $R3
    Call ${un}LongPath
    Pop $R3
  ${EndIf}
  StrCpy $R0 $R3
  Pop $R3
  Pop $R2
  Pop $R1
  Exch $R0
FunctionEnd
!macroend
!insertmacro ProgramOfProcess ""
!insertmacro ProgramOfProcess "un."

; Ends the Ostrel that runs from this folder by its close request, so that it saves its settings
; and lets go of its files, and waits for its process to end. When it does not end, the user may
; retry or give up; a silent run gives up, which aborts. An Ostrel that runs from another folder
; is another copy, with files of its own: the uninstaller leaves it alone, the installer ends it
; only when the user agrees on its page (only one Ostrel runs at a time), never when silent.
; Notes in $EndedProgram the program it ended, which an installation that gives up starts again.
!macro EndRunningOstrel un askForOthers
Function ${un}EndRunningOstrel
  !insertmacro SetOwnProgram "${un}"
  StrCpy $EndedProgram ""
  ; $5: the last window left running; the search goes on after it.
  StrCpy $5 0
  search:
  FindWindow $0 "${FORM_CLASS}" "" 0 $5
  StrCmp $0 0 done
  System::Call "user32::GetWindowThreadProcessId(p r0, *i .r1)"
  Push $1
  Call ${un}ProgramOfProcess
  Pop $R3
  ${If} $R3 != $OwnProgram
    !if ${askForOthers} == 1
      ${IfNot} ${Silent}
        MessageBox MB_YESNO|MB_ICONQUESTION "$(OtherRunningText)" /SD IDNO IDYES end
      ${EndIf}
    !endif
    StrCpy $5 $0
    Goto search
  ${EndIf}
  !if ${askForOthers} == 1
    end:
  !endif
  System::Call "kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r1) p .r2"
  SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
  ${If} $2 <> 0
    System::Call "kernel32::WaitForSingleObject(p r2, i 10000) i .r3"
    System::Call "kernel32::CloseHandle(p r2)"
    IntCmp $3 ${WAIT_OBJECT_0} 0 stillRunning stillRunning
    StrCpy $EndedProgram $R3
    Goto search
  ${Else}
    ; No handle to wait on: the window goes with the process.
    StrCpy $3 0
    ${DoWhile} $3 < 100
      Sleep 100
      IntOp $3 $3 + 1
      IsWindow $0 0 ended
    ${Loop}
  ${EndIf}
  stillRunning:
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(StillRunningText)" /SD IDCANCEL IDRETRY search
  SetErrorLevel ${EXIT_UNCHANGED}
  Abort
  ended:
  StrCpy $EndedProgram $R3
  Goto search
  done:
FunctionEnd
!macroend
!insertmacro EndRunningOstrel "" 1
!insertmacro EndRunningOstrel "un." 0

; Every file of the installation, the uninstaller included, for the steps below.
!macro ForEachInstalledFile step
  !insertmacro ${step} "Ostrel.exe"
  !insertmacro ${step} "Kelvo.dll"
  !insertmacro ${step} "parser.dll"
  !insertmacro ${step} "README.txt"
  !insertmacro ${step} "${UNINSTALLER}"
!macroend

; An installation is replaced whole or not at all: the new files are written beside the old ones
; (NAME.new), the old ones are moved aside (NAME.old) and the new ones take their names. A file
; that cannot be written or moved (another program holds it open) undoes every step taken, so
; that the installation stays as it was, Apps entry included.
!macro RemoveSpareCopies name
  Delete "$INSTDIR\${name}.new"
  Delete "$INSTDIR\${name}.old"
!macroend

!macro WriteNewCopy name
  ${If} $Failed == ""
    ClearErrors
    !if "${name}" == "${UNINSTALLER}"
      WriteUninstaller "$INSTDIR\${name}.new"
    !else
      File "/oname=$INSTDIR\${name}.new" "${PROGRAM_FOLDER}/${name}"
    !endif
    ${IfThen} ${Errors} ${|} StrCpy $Failed "${name}" ${|}
  ${EndIf}
!macroend

!macro MoveOldAside name
  ${If} $Failed == ""
  ${AndIf} ${FileExists} "$INSTDIR\${name}"
    ClearErrors
    Rename "$INSTDIR\${name}" "$INSTDIR\${name}.old"
    ${IfThen} ${Errors} ${|} StrCpy $Failed "${name}" ${|}
  ${EndIf}
!macroend

!macro PutNewInPlace name
  ${If} $Failed == ""
    ClearErrors
    Rename "$INSTDIR\${name}.new" "$INSTDIR\${name}"
    ${IfThen} ${Errors} ${|} StrCpy $Failed "${name}" ${|}
  ${EndIf}
!macroend

!macro UndoReplacement name
  ; A new file already in place has given up its .new name.
  ${If} $Step == "place"
  ${AndIfNot} ${FileExists} "$INSTDIR\${name}.new"
    Delete "$INSTDIR\${name}"
  ${EndIf}
  ${If} $Step != "write"
  ${AndIf} ${FileExists} "$INSTDIR\${name}.old"
    Rename "$INSTDIR\${name}.old" "$INSTDIR\${name}"
  ${EndIf}
  Delete "$INSTDIR\${name}.new"
!macroend

Section
  StrCpy $MadeFolder 0
  ${IfNotThen} ${FileExists} "$INSTDIR\*.*" ${|} StrCpy $MadeFolder 1 ${|}
  SetOutPath "$INSTDIR"
  Call EndRunningOstrel
  ; The user's Gesture.ini is never shipped, so an upgrade keeps it.
  SetOverwrite try
  replace:
  StrCpy $Failed ""
  !insertmacro ForEachInstalledFile RemoveSpareCopies
  StrCpy $Step "write"
  !insertmacro ForEachInstalledFile WriteNewCopy
  ${If} $Failed == ""
    StrCpy $Step "aside"
    !insertmacro ForEachInstalledFile MoveOldAside
  ${EndIf}
  ${If} $Failed == ""
    StrCpy $Step "place"
    !insertmacro ForEachInstalledFile PutNewInPlace
  ${EndIf}
  ${If} $Failed != ""
    !insertmacro ForEachInstalledFile UndoReplacement
    ${If} $Step == "write"
      DetailPrint "$(CannotWriteText)"
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CannotWriteText)" /SD IDCANCEL IDRETRY replace
    ${Else}
      DetailPrint "$(CannotReplaceText)"
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CannotReplaceText)" /SD IDCANCEL IDRETRY replace
    ${EndIf}
    ; As it was: the Ostrel that was running runs again.
    ${If} $EndedProgram != ""
      Exec '"$EndedProgram"'
    ${EndIf}
    ${If} $MadeFolder = 1
      SetOutPath "$TEMP"
      RMDir "$INSTDIR"
    ${EndIf}
    SetErrorLevel ${EXIT_UNCHANGED}
    Abort
  ${EndIf}
  ; What an uninstall of this folder left for the next logon would remove the new files.
  DeleteRegValue HKCU "${RUNONCE_KEY}" "Ostrel leftovers in $INSTDIR"
  ; An old file still mapped by a process goes at the next installation or the uninstall.
  !insertmacro ForEachInstalledFile RemoveSpareCopies
  CreateShortcut "$SMPROGRAMS\Ostrel.lnk" "$INSTDIR\Ostrel.exe"

  ; The user's "Apps" list.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Ostrel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Ostrel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Ostrel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  ; Run in its folder (_?=), the uninstaller is the process that does the work: whoever starts
  ; it silently learns its result when it ends.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  StrCpy $RemoveGestures ${BST_UNCHECKED}
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/AFTER=" $1
  ${IfNot} ${Errors}
    ; The number ends where the parameter does.
    IntOp $1 $1 + 0
    Push $1
    Call un.FinishAfter
    SetErrorLevel 0
    Quit
  ${EndIf}
FunctionEnd

Function un.GesturesPage
  !insertmacro MUI_HEADER_TEXT "$(GesturesTitle)" "$(GesturesSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 24u "$(GesturesText)"
  Pop $0
  ${NSD_CreateCheckbox} 0 30u 100% 12u "$(RemoveGesturesText)"
  Pop $RemoveGesturesBox
  ${NSD_SetState} $RemoveGesturesBox $RemoveGestures
  GetDlgItem $0 $HWNDPARENT 1
  SendMessage $0 ${WM_SETTEXT} 0 "STR:$(UninstallButton)"
  nsDialogs::Show
FunctionEnd

Function un.GesturesPageLeave
  ${NSD_GetState} $RemoveGesturesBox $RemoveGestures
FunctionEnd

; Deletes a file of the folder; one that another program holds open is noted for the report and
; for the removal at the next start of Windows.
!macro RemoveInstalledFile name
  !insertmacro RemoveSpareCopies "${name}"
  ClearErrors
  Delete "$INSTDIR\${name}"
  ${If} ${Errors}
  ${AndIf} ${FileExists} "$INSTDIR\${name}"

    StrCpy $LeftoverNames "$LeftoverNames$\r$\n${name}"
    StrCpy $LeftoverArguments '$LeftoverArguments "${name}"'
  ${EndIf}
!macroend

; Removes the uninstaller's own file. One run in its folder (_?=, the silent form that waits)
; cannot delete its own file while it runs: a copy of it, started from the temporary folder,
; removes the file and the emptied folder once this run has ended. The temporary copy that an
; uninstaller started without _?= runs from deletes it itself, once the one that started it has
; ended.
Function un.RemoveUninstaller
  Push $EXEDIR
  Call un.LongPath
  Pop $0
  Push $INSTDIR
  Call un.LongPath
  Pop $1
  ${If} $0 == $1
    System::Call "kernel32::GetCurrentProcessId() i .r0"
    StrCpy $1 "$TEMP\Ostrel-Uninstall-$0.exe"
    ClearErrors
    CopyFiles /SILENT "$EXEPATH" "$1"
    ${IfNot} ${Errors}
      Exec '"$1" /S /AFTER=$0 _?=$INSTDIR'
    ${EndIf}
    Return
  ${EndIf}
  Call un.DeleteUninstallerWhenFree
  !insertmacro RemoveInstalledFile "${UNINSTALLER}"
FunctionEnd

Function un.DeleteUninstallerWhenFree
  StrCpy $0 0
  ${Do}
    Delete "$INSTDIR\${UNINSTALLER}"
    ${IfNotThen} ${FileExists} "$INSTDIR\${UNINSTALLER}" ${|} ${ExitDo} ${|}
    IntOp $0 $0 + 1
    ${IfThen} $0 >= 50 ${|} ${ExitDo} ${|}
    Sleep 100
  ${Loop}
FunctionEnd

; The copy that removes the uninstaller of a run in its folder: waits for that run's process to
; end, then removes its file and the folder if nothing else is left in it.
Function un.FinishAfter
  Exch $0
  ; Not in the folder it removes.
  SetOutPath "$TEMP"
  System::Call "kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r0) p .r1"
  ${If} $1 <> 0
    System::Call "kernel32::WaitForSingleObject(p r1, i 30000) i .r2"
    System::Call "kernel32::CloseHandle(p r1)"
  ${EndIf}
  Call un.DeleteUninstallerWhenFree
  RMDir "$INSTDIR"
  Pop $0
FunctionEnd

; The program a shortcut starts, in its long form; empty when it cannot be read.
Function un.ShortcutTarget
  Exch $R0
  Push $R1
  Push $R2
  Push $R3
  StrCpy $R3 ""
  System::Call "ole32::CoCreateInstance(g '${CLSID_ShellLink}', p 0, i ${CLSCTX_INPROC_SERVER}, g '${IID_IShellLinkW}', *p .R1) i .R2"
  ${If} $R2 = 0
    System::Call "$R1->0(g '${IID_IPersistFile}', *p .R2) i .r0"
    ${If} $0 = 0
      ; IPersistFile::Load, then IShellLinkW::GetPath.
      System::Call "$R2->5(w R0, i 0) i .r0"
      ${If} $0 = 0
        System::Call "$R1->3(w .R3, i ${NSIS_MAX_STRLEN}, p 0, i 0) i .r0"
        ${IfThen} $0 <> 0 ${|} StrCpy $R3 "" ${|}
      ${EndIf}
      System::Call "$R2->2()"
    ${EndIf}
    System::Call "$R1->2()"
  ${EndIf}
  ${If} $R3 != ""
    Push $R3
    Call un.LongPath
    Pop $R3
  ${EndIf}
  StrCpy $R0 $R3
  Pop $R3
  Pop $R2
  Pop $R1
  Exch $R0
FunctionEnd

; Whether the folder's path holds a "%", which the command interpreter would read as the start
; of a variable: 1 or 0 in $0.
Function un.FolderHasPercent
  StrCpy $0 0
  StrCpy $1 0
  ${Do}
    StrCpy $2 $INSTDIR 1 $1
    ${IfThen} $2 == "" ${|} ${ExitDo} ${|}
    ${If} $2 == "%"
      StrCpy $0 1
      ${ExitDo}
    ${EndIf}
    IntOp $1 $1 + 1
  ${Loop}
FunctionEnd

Section "Uninstall"
  Call un.EndRunningOstrel
  StrCpy $LeftoverNames ""
  StrCpy $LeftoverArguments ""
  ; Named files only, never the whole folder: it may hold files of the user's own.
  !insertmacro RemoveInstalledFile "Ostrel.exe"
  !insertmacro RemoveInstalledFile "Kelvo.dll"
  !insertmacro RemoveInstalledFile "parser.dll"
  !insertmacro RemoveInstalledFile "README.txt"
  ${If} $RemoveGestures == ${BST_CHECKED}
    !insertmacro RemoveInstalledFile "Gesture.ini"
    ; What an interrupted save of Gesture.ini leaves beside it.
    !insertmacro RemoveInstalledFile "Gesture.ini.tmp"
  ${EndIf}
  Call un.RemoveUninstaller
  ; Removed only when empty: a kept Gesture.ini keeps the folder.
  RMDir "$INSTDIR"

  ; Another folder's installation, or a copy run from elsewhere, keeps its shortcut, its
  ; autostart value and the Apps entry.
  Push "$SMPROGRAMS\Ostrel.lnk"
  Call un.ShortcutTarget
  Pop $0
  ${IfThen} $0 == $OwnProgram ${|} Delete "$SMPROGRAMS\Ostrel.lnk" ${|}
  ReadRegStr $0 HKCU "${RUN_KEY}" "Ostrel"
  ${If} $0 == '"$INSTDIR\Ostrel.exe"'
  ${OrIf} $0 == '"$OwnProgram"'
    DeleteRegValue HKCU "${RUN_KEY}" "Ostrel"
  ${EndIf}
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  Push $0
  Call un.LongPath
  Pop $0
  Push $INSTDIR
  Call un.LongPath
  Pop $1
  ${IfThen} $0 == $1 ${|} DeleteRegKey HKCU "${UNINSTALL_KEY}" ${|}

  ${If} $LeftoverArguments != ""
    ; Windows runs it once, at the user's next logon: the per-user way, which needs no
    ; administrator rights. It works in the folder, so that it removes nothing elsewhere.
    Call un.FolderHasPercent
    ${If} $0 = 0
      WriteRegStr HKCU "${RUNONCE_KEY}" "Ostrel leftovers in $INSTDIR" \
          '"$SYSDIR\cmd.exe" /d /v:off /c cd /d "$INSTDIR" && del /f /q$LeftoverArguments & cd \ & rmdir "$INSTDIR"'
    ${EndIf}
  ${EndIf}
  ${If} $LeftoverNames != ""
    StrCpy $LeftoverNames $LeftoverNames "" 2  ; without the first line break
    ${If} $0 = 0
      DetailPrint "$(LeftoversText)"
      MessageBox MB_OK|MB_ICONEXCLAMATION "$(LeftoversText)" /SD IDOK
    ${Else}
      DetailPrint "$(LeftoversByHandText)"
      MessageBox MB_OK|MB_ICONEXCLAMATION "$(LeftoversByHandText)" /SD IDOK
    ${EndIf}
    SetErrorLevel ${EXIT_RESTART_COMPLETES}
  ${EndIf}
SectionEnd
