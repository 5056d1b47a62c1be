# SPDX-License-Identifier: GPL-3.0-or-later
# The releases as NEWS tells them, for the Debian changelog and the AppStream metadata.
# NEWS lists them newest first: a line "<version> (<YYYY-MM-DD>)", then its text with every
# line indented by two spaces. What stands above the first release is the file's title.

# Sets <prefix>_VERSIONS and <prefix>_DATES (lists, newest first) and <prefix>_TEXT_<version>,
# the text of that release without the blank lines around it, in the caller's scope.
function(mt_read_news file prefix)
    file(READ ${file} rest)
    string(REGEX REPLACE "[ \t]+\n" "\n" rest "\n${rest}")
    set(heading "\n([0-9]+(\\.[0-9]+)*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)\n")
    set(versions)
    set(dates)
    set(version)
    while(TRUE)
        string(REGEX MATCH "${heading}" match "${rest}")
        if(match STREQUAL "")
            set(text "${rest}")
        else()
            set(next_version ${CMAKE_MATCH_1})
            set(next_date ${CMAKE_MATCH_3})
            string(FIND "${rest}" "${match}" at)
            string(SUBSTRING "${rest}" 0 ${at} text)
        endif()
        if(NOT "${version}" STREQUAL "")
            string(REGEX REPLACE "^\n+" "" text "${text}")
            string(REGEX REPLACE "\n+$" "" text "${text}")
            if(text STREQUAL "")
                message(FATAL_ERROR "${file}: release ${version} has no text")
            endif()
            if("\n${text}" MATCHES "\n( ?[^ \n][^\n]*)")
                message(FATAL_ERROR "${file}: in release ${version}, this line is not indented by "
                    "two spaces, nor is it a release's heading \"<version> (<YYYY-MM-DD>)\":\n"
                    "${CMAKE_MATCH_1}")
            endif()
            set(${prefix}_TEXT_${version} "${text}" PARENT_SCOPE)
        endif()
        if(match STREQUAL "")
            break()
        endif()
        set(version ${next_version})
        list(APPEND versions ${next_version})
        list(APPEND dates ${next_date})
        # The heading's closing newline opens the next line, which may be the next heading.
        string(LENGTH "${match}" length)
        math(EXPR at "${at} + ${length} - 1")
        string(SUBSTRING "${rest}" ${at} -1 rest)
    endwhile()
    if("${versions}" STREQUAL "")
        message(FATAL_ERROR "${file} names no release \"<version> (<YYYY-MM-DD>)\"")
    endif()
    set(${prefix}_VERSIONS ${versions} PARENT_SCOPE)
    set(${prefix}_DATES ${dates} PARENT_SCOPE)
endfunction()

# The day YYYY-MM-DD as a changelog's sign-off line writes it: "Tue, 15 Dec 2026 00:00:00 +0000".
# GNU date writes this form in English whatever the locale; the Debian changelog is made on Linux
# only.
function(mt_rfc2822_date iso out)
    execute_process(COMMAND date -u -R -d ${iso}
        RESULT_VARIABLE result OUTPUT_VARIABLE signed ERROR_VARIABLE error
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "not a date YYYY-MM-DD: ${iso}\n${error}")
    endif()
    set(${out} "${signed}" PARENT_SCOPE)
endfunction()

# The Debian changelog of the package: one entry per release, signed by the package's maintainer.
function(mt_debian_changelog news_prefix package maintainer out)
    set(changelog "")
    set(separator "")
    foreach(version date IN ZIP_LISTS ${news_prefix}_VERSIONS ${news_prefix}_DATES)
        mt_rfc2822_date(${date} signed)
        string(APPEND changelog "${separator}${package} (${version}) unstable; urgency=medium\n\n"
            "${${news_prefix}_TEXT_${version}}\n\n -- ${maintainer}  ${signed}\n")
        set(separator "\n")
    endforeach()
    set(${out} "${changelog}" PARENT_SCOPE)
endfunction()

# The <release/> elements of the AppStream metadata, newest first.
function(mt_appstream_releases news_prefix indent out)
    set(releases "")
    foreach(version date IN ZIP_LISTS ${news_prefix}_VERSIONS ${news_prefix}_DATES)
        string(APPEND releases "${indent}<release version=\"${version}\" date=\"${date}\"/>\n")
    endforeach()
    string(REGEX REPLACE "\n$" "" releases "${releases}")
    set(${out} "${releases}" PARENT_SCOPE)
endfunction()
